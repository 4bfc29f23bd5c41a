// The about dialog's engine queries, the equaliser demonstration, and the two document windows
// with their link handling.
#include "app_test_support.h"

#include "app/about_dialog.h"
#include "app/documents.h"
#include "app/external_links.h"
#include "app/hooks.h"
#include "engine/engine_query.h"
#include "seams/app_exit.h"
#include "seams/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// An engine whose answer the test releases when it wants.
struct HeldEngine {
    std::mutex mutex;
    std::condition_variable released;
    // Goes from false to true once and is never set back, so after the first release later queries
    // return without waiting. Each test has its own fixture and so starts closed.
    bool open = false;
    QByteArray answer;
    // Counts the size-asking calls (null buffer), one for each query. It is atomic because the
    // test thread reads it without taking the mutex.
    std::atomic<int> calls{0};
};
// A plain function pointer cannot capture anything, so heldQuery finds the current fixture's
// engine through this global.
HeldEngine* held = nullptr;

// Answers in two steps. A null buffer blocks until the release and returns the answer's length; a
// real buffer gets at most size bytes, with no terminator, and the full length is returned again.
// For a 20-byte answer and a size of 8, 8 bytes are copied and 20 is returned.
int heldQuery(const char*, char* buffer, int size)
{
    std::unique_lock<std::mutex> lock(held->mutex);
    if (!buffer) {
        ++held->calls;
        // Waiting gives up the mutex, which release() needs to store the answer. The predicate
        // covers spurious wake-ups and an engine that was opened before the query came.
        held->released.wait(lock, [] { return held->open; });
    }
    const int n = int(held->answer.size());
    if (buffer && size > 0)
        std::memcpy(buffer, held->answer.constData(), size_t(qMin(n, size)));
    return n;
}

class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before the first widget, so this comes before the
        // MainWindow.
        apptest::app();
        owned = std::make_unique<MainWindow>();
        held = &engine;
        setEngineQueryFunction(&heldQuery);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT may leave a query blocked in heldQuery; opening the
        // gate here lets it go on.
        release("");
        setEngineQueryFunction(nullptr);
        // Override cursors form a stack in the application object, which all tests of the process
        // share. Whatever a failed test left there is popped until none remains.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The openers set by the tests hold references to local variables of the test body, so
        // none may stay installed after it.
        setExternalLinkOpener({});
    }
    // Stores the answer and opens the gate under one lock, so a woken query cannot see the gate
    // open with the old answer.
    void release(const QByteArray& answer)
    {
        std::lock_guard<std::mutex> lock(engine.mutex);
        engine.answer = answer;
        engine.open = true;
        engine.released.notify_all();
    }
    // Runs the event loop until the condition holds or 20 s have passed. The condition is asked
    // once more at the end, so one that came true in the last pass still counts.
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // Looks the button up by its object name, which does not depend on the label's language.
    static QPushButton* button(QDialog* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Declared before the window, so it is destroyed after it: members go in reverse order.
    HeldEngine engine;
    std::unique_ptr<MainWindow> owned;
    MainWindow& window() { return *owned; }
};

TEST_F(AboutDialogTest, QueryHoldsTheButtonsAndCursorUntilItsAnswer)
{
    QDialog* dialog = window().buildAboutDialog(&window());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("关于 / 诊断"));
    EXPECT_EQ(dialog->size(), QSize(780, 540));
    auto* pane = dialog->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isReadOnly());

    // The gate is still closed, so this click can return only if the query runs on another thread.
    // The busy state then lasts until release() below, which makes the following checks free of
    // races.
    button(dialog, "aboutVersionBtn")->click();
    EXPECT_TRUE(aboutDialogBusy(dialog));
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    for (const char* name : {"aboutVersionBtn", "aboutDevicesBtn", "aboutDocsBtn"})
        EXPECT_FALSE(button(dialog, name)->isEnabled()) << name;
    EXPECT_TRUE(button(dialog, "aboutCloseBtn")->isEnabled());
    EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("正在取值")));
    // A second query while one runs is dropped, even when its button is reached some other way.
    QMetaObject::invokeMethod(button(dialog, "aboutDevicesBtn"), "clicked");
    // The query starts on another thread, so the count may still be 0 just after the click.
    ASSERT_TRUE(waitFor([&] { return engine.calls.load() >= 1; }));

    release("  QarnEngine 1.0.0\n\n");
    ASSERT_TRUE(waitFor([&] { return !aboutDialogBusy(dialog); }));
    // The spaces in front and the line feeds at the end of the answer are trimmed.
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("QarnEngine 1.0.0"));
    // The count would be 2 had the devices click started a query of its own.
    EXPECT_EQ(engine.calls.load(), 1);
    EXPECT_FALSE(QApplication::overrideCursor());
    for (const char* name : {"aboutVersionBtn", "aboutDevicesBtn", "aboutDocsBtn"})
        EXPECT_TRUE(button(dialog, name)->isEnabled()) << name;
    delete dialog;
}

TEST_F(AboutDialogTest, BlankAnswerSaysTheEngineGaveNothing)
{
    QDialog* dialog = window().buildAboutDialog(&window());
    // Released before the click, so this query does not wait. The answer is 4 bytes long but has
    // nothing left once trimmed, which must count as no answer.
    release(" \n\t ");
    button(dialog, "aboutDevicesBtn")->click();
    ASSERT_TRUE(waitFor([&] { return !aboutDialogBusy(dialog); }));
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("(引擎没有返回内容)"));
    delete dialog;
}

// Closing the dialog while the engine is still thinking gives the cursor back at once; the late
// answer goes nowhere and touches nobody's cursor.
TEST_F(AboutDialogTest, ClosingDuringAQueryRestoresTheCursor)
{
    QApplication::setOverrideCursor(Qt::CrossCursor);  // someone else's, below ours
    QPointer<QDialog> dialog = window().buildAboutDialog(&window());
    // Closing then destroys the dialog, which is what the wait on the QPointer below looks for.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    button(dialog, "aboutVersionBtn")->click();
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    button(dialog, "aboutCloseBtn")->click();
    // The engine is still held here, so the dialog must be able to go without waiting for its
    // query.
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); }));
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    release("late");
    QElapsedTimer settle;
    settle.start();
    // A late answer should have no visible effect, so there is no condition to wait for; events
    // simply run for 300 ms. A second restore in that time would pop the cross cursor and fail the
    // checks below.
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

TEST_F(AboutDialogTest, RunModeAndDocumentationButton)
{
    for (const auto& [value, text] : {std::pair{"0", "独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)"},
                                      std::pair{"1", "进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)"}}) {
        // Set before the dialog is built, and a new dialog is built for each value.
        qputenv("QARN_GUI_INPROC", value);
        QDialog* dialog = window().buildAboutDialog(&window());
        EXPECT_TRUE(dialog->findChild<QLabel*>()->text().contains(QString::fromUtf8(text))) << value;
        delete dialog;
    }
    // The environment belongs to the whole process, so the value must not reach later tests.
    qunsetenv("QARN_GUI_INPROC");

    QList<QUrl> opened;
    setExternalLinkOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    setEngineDocsUrl(QUrl(QStringLiteral("https://docs.example/engine/command-line")));
    QDialog* dialog = window().buildAboutDialog(&window());
    auto* pane = dialog->findChild<QPlainTextEdit*>();
    // This dialog is never shown, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the button itself is hidden.
    EXPECT_TRUE(button(dialog, "aboutDocsBtn")->isVisibleTo(dialog));
    button(dialog, "aboutDocsBtn")->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://docs.example/engine/command-line"))});
    EXPECT_TRUE(pane->toPlainText().isEmpty());
    EXPECT_FALSE(aboutDialogBusy(dialog));
    delete dialog;
    setEngineDocsUrl(std::nullopt);
}

// A build that sets no documentation address (the default) shows no button that would open a
// made-up page; neither does one whose address is no web page.
TEST_F(AboutDialogTest, NoDocumentationButtonWithoutAnAddress)
{
    EXPECT_TRUE(engineDocsUrl().isEmpty());
    struct Case {
        // No value means the build's own address, while an empty QUrl is an address set explicitly
        // to nothing.
        std::optional<QUrl> url;
        bool shown;
    };
    for (const Case& c :
         {Case{std::nullopt, false}, Case{QUrl(), false}, Case{QUrl(QStringLiteral("file:///x")), false},
          Case{QUrl(QStringLiteral("https:")), false}, Case{QUrl(QStringLiteral("http://127.0.0.1/cli")), true}}) {
        SCOPED_TRACE(c.url ? c.url->toString().toStdString() : "the build's own");
        setEngineDocsUrl(c.url);
        QDialog* dialog = window().buildAboutDialog(&window());
        dialog->show();
        EXPECT_EQ(button(dialog, "aboutDocsBtn")->isVisible(), c.shown);
        // Hiding it leaves the other buttons as they were.
        EXPECT_TRUE(button(dialog, "aboutVersionBtn")->isVisible());
        delete dialog;
    }
    setEngineDocsUrl(std::nullopt);
}

// The run bar's buttons: the about dialog goes through the dialog seam, modal and deleted after;
// the licence window opens without blocking.
TEST_F(AboutDialogTest, RunBarButtonsOpenTheirDialogs)
{
    ScriptedDialogs scripted;
    QPointer<QDialog> shown;
    scripted.answerDialog([&](QDialog* dialog) {
        shown = dialog;
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
        return int(QDialog::Accepted);
    });
    window().aboutBtn->click();
    ASSERT_EQ(scripted.asked.size(), 1);
    EXPECT_EQ(scripted.asked[0].title, QStringLiteral("关于 / 诊断"));
    // The deletion after closing is a posted event and no event loop runs here, so it is delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());

    window().noticesBtn->click();
    QDialog* notices = nullptr;
    for (QDialog* d : window().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (d->windowTitle() == QStringLiteral("源码许可"))
            notices = d;
    ASSERT_TRUE(notices);
    EXPECT_TRUE(notices->isVisible());
    EXPECT_FALSE(notices->isModal());
    notices->close();
}

// The about check's verdict: an empty answer ends the program with 3, also when it comes before
// the event loop runs.
TEST(SmokeAbout, ReportLineAndExitCode)
{
    apptest::app();
    for (const auto& [chars, code] : {std::pair{0, 3}, std::pair{-1, 3}, std::pair{42, 0}}) {
        // An exit request outlives the call that made it; without this, the 3 of one pair could
        // decide the next.
        clearAppExitRequest();
        testing::internal::CaptureStdout();
        reportSmokeAbout(7, chars, QStringLiteral("Available audio OUTPUT devices (ALSA):"));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, "SMOKE_ABOUT trigger_ms=7 result_chars=" + std::to_string(chars) +
                           " head=\"Available audio OUTPUT devices (ALSA):\"\n");
        // The successful case must ask for the exit too, or the loop would not return.
        EXPECT_EQ(runAppEventLoop(), code) << chars;
    }
    clearAppExitRequest();
}

TEST(ExternalLinks, OnlyWebAddressesLeaveTheProgram)
{
    QList<QUrl> opened;
    setExternalLinkOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // A web scheme in either case is accepted, but it needs a host: "http:relative" has the right
    // scheme and is still refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://www.itu.int/rec/R-REC-BS.1770", true},
        {"HTTP://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"#section", false},
        {"smb://host/share", false},
        {"http:relative", false},
    };
    for (const auto& [text, allowed] : cases)
        EXPECT_EQ(openExternalLink(QUrl(QString::fromLatin1(text))), allowed) << text;
    // The refused addresses must not even reach the opener, which would have accepted them.
    EXPECT_EQ(opened.size(), 2);
    setExternalLinkOpener({});
}

TEST(Documents, EachLanguageHasTheSameSections)
{
    for (Document d : {Document::References, Document::Notices}) {
        QList<int> sections;
        for (const char* tag : {"zh", "en", "pl"}) {
            const QString text = QString::fromUtf8(documentMarkdown(d, QString::fromLatin1(tag)));
            EXPECT_TRUE(text.startsWith(QLatin1String("# "))) << tag;
            // Counts second-level headings only: in "\n### " a third # stands where the pattern
            // wants a space.
            sections << int(text.count(QLatin1String("\n## ")));
        }
        EXPECT_EQ(sections, QList<int>(3, d == Document::References ? 7 : 6));
        // Any other tag reads English.
        EXPECT_EQ(documentMarkdown(d, QStringLiteral("ja")), documentMarkdown(d, QStringLiteral("en")));
    }
}

TEST(Documents, WindowsFollowTheLanguageAndOpenLinksOnlyOnClick)
{
    apptest::app();
    QList<QUrl> opened;
    setExternalLinkOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QWidget parent;
    struct Case {
        const char* lang;
        const char* heading;
    };
    for (const Case& c :
         {Case{"hant", "参考标准与文献"}, Case{"pl", "Normy i literatura"}, Case{"ja", "Reference standards"}}) {
        SCOPED_TRACE(c.lang);
        qputenv("QARN_LANG", c.lang);
        showReferencesDialog(&parent);
        // Each call opens a window of its own, so two are expected below.
        showReferencesDialog(&parent);
        QList<QDialog*> windows = parent.findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(windows.size(), 2);
        QDialog* dialog = windows.first();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->size(), QSize(760, 560));
        auto* browser = dialog->findChild<QTextBrowser*>();
        ASSERT_TRUE(browser);
        // The browser must not open links by itself, as that would bypass the handler's check of
        // the address.
        EXPECT_FALSE(browser->openExternalLinks());
        EXPECT_TRUE(browser->toPlainText().startsWith(QString::fromUtf8(c.heading)))
            << browser->toPlainText().left(40).toStdString();
        // Clicks reach the handler; only the web address is opened, and the page stays put.
        emit browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        emit browser->anchorClicked(QUrl(QStringLiteral("https://tech.ebu.ch/publications/r128")));
        EXPECT_TRUE(browser->toPlainText().startsWith(QString::fromUtf8(c.heading)));
        // Both windows must be gone before the next language, or its count of two would be wrong.
        for (QDialog* w : windows) {
            QPointer<QDialog> guard = w;
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(guard.isNull());
        }
    }
    qunsetenv("QARN_LANG");
    // One web address for each of the three languages; the file addresses are missing.
    EXPECT_EQ(opened.size(), 3);
    for (const QUrl& url : opened)
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));

    showNoticesDialog(&parent);
    // Takes the first dialog found, which is the notices window because every references window
    // was deleted above.
    auto* notices = parent.findChild<QDialog*>();
    ASSERT_TRUE(notices);
    EXPECT_EQ(notices->windowTitle(), QStringLiteral("源码许可"));
    EXPECT_EQ(notices->size(), QSize(720, 560));
    notices->close();
    setExternalLinkOpener({});
}

TEST(EqualizerDemo, ShowsThreeBandsOnTheEqualizerPage)
{
    apptest::app();
    MainWindow window;
    runEqualizerDemo(window);
    EXPECT_EQ(window.optionTabs->currentIndex(), 2);
    EXPECT_TRUE(window.eqCheck->isChecked());
    EXPECT_TRUE(window.eqPanel->isEnabled());
    // Stops the test if the count differs, since row 2 is dereferenced below.
    ASSERT_EQ(window.eqBandCount(), 3);
    EXPECT_EQ(window.eqBandUnit(1), 'o');
    // Compared as a number, so the way the cell writes its decimals does not matter.
    EXPECT_EQ(window.eqTable->item(2, 0)->text().toDouble(), 6000.0);
}

}  // namespace
