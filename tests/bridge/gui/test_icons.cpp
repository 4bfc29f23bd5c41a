// Farlink's icons are in the program's resources, square and not blank.
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(FarlinkIcons, IconAndAnimationBackgroundAreResources)
{
    int argc = 1;
    char name[] = "farlink_icons_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    for (const char* path : {":/bridge/icon.png", ":/bridge/icon_base.png"}) {
        SCOPED_TRACE(path);
        const QImage image(QString::fromLatin1(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), image.height());
        EXPECT_GE(image.width(), 64);
        // Opaque in the middle, transparent in the corner.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    // The icon carries the ring the animation spins over the background.
    EXPECT_NE(QImage(QStringLiteral(":/bridge/icon.png")), QImage(QStringLiteral(":/bridge/icon_base.png")));
}

}  // namespace
