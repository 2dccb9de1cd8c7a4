// The about box: its texts from the build, the turning card (driven frame by
// frame), the side and face shown after each turn, the link labels, and the
// ways out of the box.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "base/untRandom.h"
#include "ui/untAbout.h"
#include "ui/untCardImages.h"
#include "ui/untLinks.h"
#include "ui/untMain.h"
#include "ui/untMyDraw.h"

namespace {

class About : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Pictures = new TCardPictures;
        QString error;
        Loaded = Pictures->Load(error);
        LoadError = error;
    }
    static void TearDownTestSuite()
    {
        delete Pictures;
        Pictures = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(Loaded) << LoadError.toStdString();
        // The links run the main window's commands when there is one; these
        // tests look at the box on its own.
        ASSERT_EQ(MainWindow, nullptr);
    }
    void TearDown() override { SetRandomSource(nullptr); }

    // A box that is shown (so its labels are filled and the card set up) but
    // whose timer never fires: the frames are driven by hand.
    static void Open(TfrmAbout& box)
    {
        box.show();
        box.Timer1->stop();
    }

    // The card area as the box must draw it: the window's colour with the
    // picture stretched transparently onto the centred strip.
    static QImage Expected(const TfrmAbout& box, const QImage& picture, int width)
    {
        QImage image(box.CardBuffer().size(), QImage::Format_RGB32);
        image.fill(box.palette().color(QPalette::Window));
        const int left = image.width() / 2 - width / 2;
        StretchTransparent(image, {left, 0, left + width, image.height()}, MakeTransparent(picture));
        return image;
    }

    static TCardPictures* Pictures;
    static bool Loaded;
    static QString LoadError;
};

TCardPictures* About::Pictures = nullptr;
bool About::Loaded = false;
QString About::LoadError;

// The columns of the card area that hold something other than the window's
// colour: the first one and how many.
std::pair<int, int> PaintedColumns(const QImage& image, QRgb background)
{
    int first = -1, count = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            painted = image.pixel(x, y) != background;
        if (painted) {
            if (first < 0)
                first = x;
            ++count;
        }
    }
    return {first, count};
}

// --- texts and layout ---

TEST_F(About, TheLabelsAreEmptyUntilShownThenCarryTheBuildsNameAndVersion)
{
    TfrmAbout box(nullptr, Pictures);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box.size(), QSize(388, 240));
    for (QLabel* label : {box.lblNazv, box.lblVersion, box.lblCopyright})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();

    Open(box);
    const QString version = QString::fromUtf8(KAVENDA_VERSION);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Версия ") + version);
    EXPECT_EQ(box.lblNazv->text(), QString::fromUtf8(KAVENDA_DESCRIPTION));
    EXPECT_TRUE(box.lblNazv->text().contains(QStringLiteral("Кавенда")));
    EXPECT_FALSE(box.lblCopyright->text().isEmpty());
    EXPECT_EQ(box.lblMail->text(), QStringLiteral("E-mail: ") + QString::fromLatin1(AuthorEmail));
    EXPECT_EQ(box.lblWWW->text(), QStringLiteral("Страница программы в Интернет: kavenda3.example.org"))
        << "the address without its scheme";
}

// The copyright line speaks the program's language like every other text
// of the box.
TEST_F(About, TheCopyrightLineIsRussian)
{
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    const QString line = box.lblCopyright->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("© "))) << line.toStdString();
    EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << line.toStdString();
    EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << line.toStdString();
}

TEST_F(About, ControlsSitWhereTheBoxWasDesigned)
{
    TfrmAbout box(nullptr, Pictures);
    const struct {
        const char* name;
        QRect place;
    } cases[] = {
        {"lblNazv", {72, -1, 313, 34}},  {"lblVersion", {64, 31, 324, 26}}, {"lblCopyright", {72, 62, 316, 19}},
        {"lblMail", {72, 83, 316, 13}},  {"lblWWW", {7, 103, 374, 16}},    {"Bevel1", {7, 129, 373, 3}},
        {"OK", {130, 206, 146, 27}},
    };
    for (const auto& c : cases) {
        auto* widget = box.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(box.Timer1->interval(), 5);
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_TRUE(box.OK->isDefault());
}

// --- the turning card ---

TEST_F(About, DrawnWidthsNarrowTurnAndWidenBySixPixelsAFrame)
{
    // One whole turn over and back to full width, as the card is drawn: at
    // full width the whole picture, 71 pixels.
    const std::vector<int> turn = {71, 64, 58, 52, 46, 40, 34, 28, 22, 16, 10, 4, 0,
                                   6,  12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 71};
    TfrmAbout box(nullptr, Pictures);
    box.show();
    EXPECT_TRUE(box.Timer1->isActive());
    box.Timer1->stop();

    const QRgb background = box.palette().color(QPalette::Window).rgb();
    const int period = static_cast<int>(turn.size()) - 1;
    for (int frame = 0; frame < 3 * period + 1; ++frame) {
        SCOPED_TRACE(frame);
        box.Timer1Timer();
        const int width = turn[frame % period];
        EXPECT_EQ(box.DrawnWidth(), width);
        // The strip actually painted is that wide and centred on the card.
        const auto [first, count] = PaintedColumns(box.CardBuffer(), background);
        EXPECT_EQ(count, width);
        if (width > 0) {
            EXPECT_EQ(first, 35 - width / 2);
        }
    }
}

// At rest between turns the card is the picture itself: whole, 71 x 96, not
// a column short and squeezed.
TEST_F(About, AtFullWidthTheWholePictureIsDrawnUnstretched)
{
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    box.Timer1Timer();
    const QImage& buffer = box.CardBuffer();
    ASSERT_EQ(buffer.size(), Pictures->Back.size());
    const QImage picture = MakeTransparent(Pictures->Back);
    const QRgb background = box.palette().color(QPalette::Window).rgb();
    QRect inked;
    int differing = 0;
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x) {
            const QRgb drawn = buffer.pixel(x, y);
            if (drawn != background)
                inked |= QRect(x, y, 1, 1);
            const QRgb wanted = qAlpha(picture.pixel(x, y)) ? (picture.pixel(x, y) | 0xFF000000) : background;
            differing += drawn != wanted;
        }
    EXPECT_EQ(inked.size(), QSize(71, 96)) << "the card's width to its height stays 71 : 96";
    EXPECT_EQ(differing, 0) << "each pixel of the picture in its place";
}

TEST_F(About, BackAndFaceAlternateAtEachTurn)
{
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    // Frame 12 is the turn (width 0), after which the face widens; frame 36
    // is the next turn, back to the back.
    const struct {
        int frame;
        bool face;
    } cases[] = {{0, false}, {11, false}, {12, true}, {24, true}, {35, true}, {36, false}, {59, false}, {60, true}};
    int frame = 0;
    for (const auto& c : cases) {
        for (; frame <= c.frame; ++frame)
            box.Timer1Timer();
        EXPECT_EQ(box.FaceShown(), c.face) << "frame " << c.frame;
    }
}

TEST_F(About, EachFaceUpDrawsANewCardFromTheProgramsGenerator)
{
    constexpr std::uint64_t Seed = 20260101;
    constexpr int Faces = 5, Period = 24;
    RandSeed(Seed);
    TfrmAbout box(nullptr, Pictures);
    Open(box);

    std::vector<int> shown;
    bool wasFace = false;
    int cardWhileUp = -1;
    for (int frame = 0; frame < 2 * Period * Faces; ++frame) {
        box.Timer1Timer();
        if (box.FaceShown() && !wasFace) {
            shown.push_back(box.ShownCard());
            cardWhileUp = box.ShownCard();
        } else if (box.FaceShown()) {
            EXPECT_EQ(box.ShownCard(), cardWhileUp) << "the face changed during a turn, frame " << frame;
        }
        wasFace = box.FaceShown();
    }
    ASSERT_EQ(shown.size(), static_cast<size_t>(Faces));

    // Exactly one draw per face-up: the generator's next value is the one
    // after the last face.
    RandSeed(Seed);
    std::vector<int> expected;
    for (int i = 0; i < Faces; ++i)
        expected.push_back(Random(CardCount));
    EXPECT_EQ(shown, expected);
    const int next = Random(CardCount);
    RandSeed(Seed);
    for (int i = 0; i < Faces; ++i)
        Random(CardCount);
    EXPECT_EQ(Random(CardCount), next);
}

TEST_F(About, TheBackComesFirstAndTheDrawnFaceIsTheChosenCard)
{
    RandSeed(7);
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    box.Timer1Timer();
    EXPECT_EQ(box.CardBuffer(), Expected(box, Pictures->Back, 71));
    for (int frame = 1; frame <= 20; ++frame)
        box.Timer1Timer();
    // Frame 20: the face, 48 pixels wide, on the way back to full width.
    ASSERT_TRUE(box.FaceShown());
    ASSERT_EQ(box.DrawnWidth(), 48);
    EXPECT_EQ(box.CardBuffer(), Expected(box, Pictures->Faces[box.ShownCard()], 48));
    for (int frame = 21; frame <= 24; ++frame)
        box.Timer1Timer();
    EXPECT_EQ(box.CardBuffer(), Expected(box, Pictures->Faces[box.ShownCard()], 71));
    EXPECT_NE(box.CardBuffer(), Expected(box, Pictures->Back, 71));
}

// --- links ---

TEST_F(About, LinksTurnBoldUnderTheMouseAndKeepTheirLook)
{
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    const struct {
        TLinkLabel* label;
        int pixelSize;
    } cases[] = {{box.lblMail, 10}, {box.lblWWW, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        auto look = [&](bool bold) {
            EXPECT_EQ(c.label->font().bold(), bold);
            EXPECT_TRUE(c.label->font().underline());
            EXPECT_EQ(c.label->font().pixelSize(), c.pixelSize);
            EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
            EXPECT_EQ(c.label->cursor().shape(), Qt::PointingHandCursor);
        };
        look(false);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(c.label, &enter);
        look(true);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(c.label, &leave);
        look(false);
    }
}

TEST_F(About, ClickingALinkOpensItsAddressAndLeavesTheBoxOpen)
{
    // Catch the addresses instead of starting a browser or a mail program.
    QTextBrowser catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "setSource");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "setSource");
    TfrmAbout box(nullptr, Pictures);
    Open(box);
    const struct {
        TLinkLabel* label;
        QString address;
    } cases[] = {
        {box.lblMail, QStringLiteral("mailto:") + QString::fromLatin1(AuthorEmail)},
        {box.lblWWW, QString::fromLatin1(HomePageAddress)},
    };
    for (const auto& c : cases) {
        catcher.clear();
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_EQ(catcher.source().toString(), c.address);
        EXPECT_TRUE(box.isVisible());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// --- closing ---

TEST_F(About, EnterAndEscBothCloseThroughOk)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        TfrmAbout box(nullptr, Pictures);
        box.show();
        ASSERT_TRUE(box.Timer1->isActive());
        QTest::keyClick(&box, key);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_FALSE(box.Timer1->isActive());
        EXPECT_TRUE(box.CardBuffer().isNull());
    }
}

}  // namespace
