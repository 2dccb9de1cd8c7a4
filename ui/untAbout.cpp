#include "ui/untAbout.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include "base/untRandom.h"
#include "base/untTypes.h"
#include "ui/untCardImages.h"
#include "ui/untLinks.h"
#include "ui/untMain.h"
#include "ui/untMyDraw.h"

// The build passes the project's version and description; a build without
// them leaves the labels concerned empty rather than failing.
#ifndef KAVENDA_VERSION
#define KAVENDA_VERSION ""
#endif
#ifndef KAVENDA_DESCRIPTION
#define KAVENDA_DESCRIPTION ""
#endif

namespace {

// The fonts the box was designed with, mapped to the free fonts of the same
// kind that the setup installs.
constexpr const char* SansFamily = "Liberation Sans";
constexpr const char* SerifFamily = "Liberation Serif";

QFont BoxFont(const char* family, int pixelSize, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

TLinkLabel::TLinkLabel(const QString& text, int pixelSize, QWidget* parent) : QLabel(text, parent)
{
    QFont font = BoxFont(SansFamily, pixelSize);
    font.setUnderline(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    setPalette(palette);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::SetBold(bool bold)
{
    // Only the weight changes: the size, the colour and the underline stay.
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    SetBold(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    SetBold(false);
    QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// "https://host/" shown as "host".
QString ShownAddress(const char* address)
{
    QString shown = QString::fromLatin1(address);
    shown.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
    if (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent, const TCardPictures* pictures)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Pictures(pictures)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("О программе"));
    setFixedSize(388, 240);
    setFont(BoxFont(SansFamily, 10));

    lblNazv = MakeLabel(this, "lblNazv", {72, -1, 313, 34}, BoxFont(SerifFamily, 25, true));
    lblVersion = MakeLabel(this, "lblVersion", {64, 31, 324, 26}, BoxFont(SerifFamily, 16, true));
    lblCopyright = MakeLabel(this, "lblCopyright", {72, 62, 316, 19}, BoxFont(SansFamily, 13));

    lblMail = new TLinkLabel(tr("E-mail: %1").arg(QString::fromLatin1(AuthorEmail)), 10, this);
    lblMail->setObjectName(QStringLiteral("lblMail"));
    lblMail->setGeometry(72, 83, 316, 13);
    connect(lblMail, &TLinkLabel::clicked, this, &TfrmAbout::lblMailClick);

    // The address is shown without its scheme, and the label spans the box:
    // at 12 pixels the whole line would not fit the original 316.
    lblWWW = new TLinkLabel(tr("Страница программы в Интернет: %1").arg(ShownAddress(HomePageAddress)), 12, this);
    lblWWW->setObjectName(QStringLiteral("lblWWW"));
    lblWWW->setGeometry(7, 103, 374, 16);
    connect(lblWWW, &TLinkLabel::clicked, this, &TfrmAbout::lblWWWClick);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setGeometry(7, 129, 373, 3);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    lblNotice = MakeLabel(this, "lblNotice", {7, 140, 373, 60}, font());
    lblNotice->setWordWrap(true);
    lblNotice->setText(tr("Программа распространяется бесплатно. Её можно свободно копировать и "
                          "передавать другим без изменений и без взимания платы. Программа "
                          "поставляется «как есть», без каких-либо гарантий."));

    OK = new QPushButton(tr("&OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(130, 206, 146, 27);
    OK->setCursor(Qt::PointingHandCursor);
    OK->setDefault(true);
    OK->setAutoDefault(true);
    connect(OK, &QPushButton::clicked, this, &TfrmAbout::OKClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TfrmAbout::Timer1Timer);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box is made afresh for each opening; a re-show after a minimise
    // must not restart the card.
    if (!Started)
        FormShow();
}

void TfrmAbout::FormShow()
{
    Started = true;
    // The product's name is the project's description, which lupdate cannot
    // read from the build; the mark below gives the translator its text.
    [[maybe_unused]] static const char* const productSource = QT_TR_NOOP("\"Кавенда\" на троих");
    const QString product = tr(KAVENDA_DESCRIPTION);
    const QString version = QString::fromUtf8(KAVENDA_VERSION);
    lblNazv->setText(product);
    lblVersion->setText(version.isEmpty() ? QString() : tr("Версия %1").arg(version));
    lblCopyright->setText(tr("© 2026 Авторы «Кавенды». Все права защищены."));

    if (!Pictures) {
        if (MainWindow && !MainWindow->Pictures.Back.isNull()) {
            Pictures = &MainWindow->Pictures;
        } else {
            OwnPictures = std::make_unique<TCardPictures>();
            QString error;
            if (!OwnPictures->Load(error))
                OwnPictures->Back = QImage();  // no card then; the rest of the box still works
            Pictures = OwnPictures.get();
        }
    }
    BackPicture = MakeTransparent(Pictures->Back);
    const int width = Pictures->Back.isNull() ? CardWidth : Pictures->Back.width();
    const int height = Pictures->Back.isNull() ? CardHeight : Pictures->Back.height();
    Buffer = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    Buffer.fill(palette().color(QPalette::Window));

    HalfCard = width / 2;
    HalfWidth = HalfCard;
    Step = -WidthStep;
    ShowFace = false;
    LastDrawnWidth = 0;
    LastDrawnFace = false;
    Timer1->start();
}

void TfrmAbout::Timer1Timer()
{
    if (Buffer.isNull())
        return;
    Buffer.fill(palette().color(QPalette::Window));
    // At its full width the card is the whole picture, unstretched: twice
    // the half of an odd width would drop a column and squeeze the rest.
    const int width = HalfWidth == HalfCard ? Buffer.width() : 2 * HalfWidth;
    const int left = (Buffer.width() - width) / 2;
    const TRect target{left, 0, left + width, Buffer.height()};
    StretchTransparent(Buffer, target, ShowFace ? FacePicture : BackPicture);
    LastDrawnWidth = target.Right - target.Left;
    LastDrawnFace = ShowFace;
    update(CardLeft, CardTop, Buffer.width(), Buffer.height());

    HalfWidth += Step;
    if (HalfWidth > 0) {
        if (HalfWidth >= HalfCard) {
            HalfWidth = HalfCard;
            Step = -WidthStep;
        }
    } else {
        // Narrowed to nothing: the card turns over. Each time the face comes
        // up it is a newly drawn card.
        HalfWidth = 0;
        Step = WidthStep;
        ShowFace = !ShowFace;
        if (ShowFace) {
            Card = Random(CardCount);
            FacePicture = MakeTransparent(Pictures->Faces[Card]);
        }
    }
}

void TfrmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (Buffer.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(CardLeft, CardTop, Buffer);
}

void TfrmAbout::OKClick()
{
    Timer1->stop();
    Buffer = QImage();
    done(Accepted);
}

// Esc and the window's close both leave through OK, so the box always ends
// the same way: card stopped, result Accepted.
void TfrmAbout::reject()
{
    OKClick();
}

void TfrmAbout::lblMailClick()
{
    if (MainWindow)
        MainWindow->actEmailExecute();
    else
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1").arg(QString::fromLatin1(AuthorEmail))));
}

void TfrmAbout::lblWWWClick()
{
    if (MainWindow)
        MainWindow->actHomePageExecute();
    else
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageAddress)));
}

void ShowAbout(QWidget* owner)
{
    TfrmAbout box(owner);
    box.exec();
}
