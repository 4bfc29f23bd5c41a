// A preset as a JSON object: the record fields that the option-control table marks as preset
// fields, each under its own name. The reader takes what it knows and counts the rest.
#include "queue/preset_format.h"

#include "engine/option_fields.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

using CO = ConversionOptions;

QString qs(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Gives 0 for whatever is not a whole number in int range: "5", 2.5 and 3e9 all become 0, while
// 48000.0 becomes 48000.
int readInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range has to be checked before the cast, since converting a double that does not fit an
    // int is undefined behaviour.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

double readNumber(const QJsonValue& value) { return value.isDouble() ? value.toDouble() : 0.0; }

// The first character of a unit text as Latin-1; 'q' when there is none or it is no Latin-1.
char readUnit(const QJsonValue& value)
{
    const QString text = value.isString() ? value.toString() : QString();
    // toLatin1() gives 0 for a character outside Latin-1, so an empty text and such a character
    // both end in the fallback below. Only the first character counts: "oct" gives 'o'.
    const char unit = text.isEmpty() ? 0 : text.at(0).toLatin1();
    return unit ? unit : 'q';
}

void readBands(const QJsonValue& value, std::vector<EqBand>& bands)
{
    for (const QJsonValue& element : value.toArray()) {
        // An element that is no object becomes an empty one here, so its centre frequency reads as
        // 0 and the test below drops it.
        const QJsonObject band = element.toObject();
        EqBand read;
        read.centerFreq = readNumber(band.value(QLatin1String("centerFreq")));
        read.gainDB = readNumber(band.value(QLatin1String("gainDB")));
        read.bandwidth = readNumber(band.value(QLatin1String("bandwidth")));
        read.bwType = readUnit(band.value(QLatin1String("bwType")));
        if (read.centerFreq > 0)
            bands.push_back(read);
    }
}

// Merges into the map: an option the preset names replaces the entry of that name, the others
// stay. Values that are not strings are skipped, and a missing or non-object value changes
// nothing.
void readAdvanced(const QJsonValue& value, std::map<std::string, std::string>& advanced)
{
    const QJsonObject entries = value.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it.value().isString())
            advanced[it.key().toUtf8().toStdString()] = it.value().toString().toUtf8().toStdString();
}

// One known member into its field, by the field's type.
struct ReadInto {
    // Both members are references, so a ReadInto must not outlive the std::visit call it is made
    // for.
    const QJsonValue& value;
    CO& o;
    void operator()(std::monostate) const {}
    // Only a JSON true sets the field; 1 and "true" both give false.
    void operator()(bool CO::*field) const { o.*field = value.isBool() && value.toBool(); }
    void operator()(int CO::*field) const { o.*field = readInt(value); }
    void operator()(double CO::*field) const { o.*field = readNumber(value); }
    void operator()(std::string CO::*field) const
    {
        // A member of the wrong type empties the field rather than keeping what the base record
        // had, in line with the 0 and false of the overloads above.
        o.*field = value.isString() ? value.toString().toUtf8().toStdString() : std::string();
    }
    void operator()(std::vector<EqBand> CO::*field) const { readBands(value, o.*field); }
    // Read before every other member.
    void operator()(std::map<std::string, std::string> CO::*) const {}
};

// The counterpart of ReadInto, with an overload for the same field types. std::visit compiles only
// when every alternative of the row's variant is covered, so a new field type needs an overload in
// both.
struct WriteFrom {
    const CO& o;
    // A row without a record field is written as a null member; ReadInto ignores it on the way
    // back.
    QJsonValue operator()(std::monostate) const { return {}; }
    QJsonValue operator()(bool CO::*field) const { return o.*field; }
    QJsonValue operator()(int CO::*field) const { return o.*field; }
    QJsonValue operator()(double CO::*field) const { return o.*field; }
    QJsonValue operator()(std::string CO::*field) const { return qs(o.*field); }
    QJsonValue operator()(std::vector<EqBand> CO::*field) const
    {
        // Each band carries the four keys that readBands looks up, with the unit as a
        // one-character text. A key renamed here has to be renamed there too.
        QJsonArray bands;
        for (const EqBand& band : o.*field)
            bands.append(QJsonObject{{QStringLiteral("centerFreq"), band.centerFreq},
                                     {QStringLiteral("gainDB"), band.gainDB},
                                     {QStringLiteral("bandwidth"), band.bandwidth},
                                     {QStringLiteral("bwType"), QString(QLatin1Char(band.bwType))}});
        return bands;
    }
    QJsonValue operator()(std::map<std::string, std::string> CO::*field) const
    {
        QJsonObject advanced;
        for (const auto& [option, value] : o.*field)
            advanced.insert(qs(option), qs(value));
        return advanced;
    }
};

// Null both for a name the table lacks and for a field not marked as a preset field. The reader
// therefore counts a non-preset field as unknown and leaves the record's value alone.
const OptionFieldRow* presetRow(const QString& key)
{
    const OptionFieldRow* row = optionField(key.toUtf8().toStdString());
    return row && row->preset ? row : nullptr;
}

}  // namespace

QJsonObject presetToJson(const ConversionOptions& options)
{
    // Fields at their default value are written too, so the object does not depend on what the
    // defaults are when it is read back.
    QJsonObject object;
    for (const OptionFieldRow& row : optionFieldRows())
        if (row.preset)
            object.insert(QLatin1String(row.fieldName), std::visit(WriteFrom{options}, row.field));
    return object;
}

ConversionOptions presetFromJson(const QJsonObject& object, unsigned* unknownCount, const ConversionOptions* base)
{
    ConversionOptions o = base ? *base : ConversionOptions{};
    // A missing "advanced" member is an undefined value, which reads as an empty object. The loop
    // below meets the member again, but the map overload of ReadInto does nothing with it.
    readAdvanced(object.value(QLatin1String("advanced")), o.advanced);
    unsigned unknown = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const OptionFieldRow* row = presetRow(it.key());
        if (!row) {
            ++unknown;
            continue;
        }
        const QJsonValue value = it.value();
        std::visit(ReadInto{value, o}, row->field);
    }
    if (unknownCount)
        *unknownCount = unknown;
    return o;
}

QString limitPresetEqBands(std::vector<EqBand>& bands)
{
    if (bands.size() <= size_t(kMaxEqBands))
        return {};
    // The text is built before the cut because it reports the original number of bands.
    const QString line = QCoreApplication::translate("MainWindow", "预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)")
                             .arg(QString::number(bands.size()), QString::number(kMaxEqBands));
    bands.resize(size_t(kMaxEqBands));
    return line;
}
