// The about box "О программе": the product name, version and copyright line
// of this build, a notice on the terms of distribution, links to the home
// page and the author's mail address, and in the top left corner a card that
// keeps turning over, showing a newly drawn random face every second turn.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

struct TCardPictures;

// A label that works as a link: navy and underlined, bold while the mouse is
// over it, a hand cursor, and clicked() on a left click.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    TLinkLabel(const QString& text, int pixelSize, QWidget* parent);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetBold(bool bold);
};

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    // pictures: the card pictures to animate; without them the main
    // window's pictures are used, or, with no main window, the box loads
    // its own.
    explicit TfrmAbout(QWidget* parent = nullptr, const TCardPictures* pictures = nullptr);
    ~TfrmAbout() override;

    // Fills the labels from the build and starts the card; run by the first
    // showing of the box.
    void FormShow();
    // One frame of the card: draws it at the current width, then moves the
    // width on, turning the card over when it has narrowed to nothing.
    void Timer1Timer();
    // Stops the card and closes the box with the result Accepted.
    void OKClick();

    // The width of the card drawn by the last frame (0 before the first).
    int DrawnWidth() const { return LastDrawnWidth; }
    // Whether the last frame drew the face (not the back).
    bool FaceShown() const { return LastDrawnFace; }
    // The card whose face is shown, 0..35.
    int ShownCard() const { return Card; }
    // The off-screen picture of the card area, copied to (5, 5).
    const QImage& CardBuffer() const { return Buffer; }

    QLabel *lblNazv, *lblVersion, *lblCopyright, *lblNotice;
    TLinkLabel *lblMail, *lblWWW;
    QPushButton* OK;
    QTimer* Timer1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int CardLeft = 5, CardTop = 5, WidthStep = 3;

    const TCardPictures* Pictures = nullptr;
    std::unique_ptr<TCardPictures> OwnPictures;
    QImage BackPicture, FacePicture;  // black made transparent
    QImage Buffer;
    int Card = 0;
    int HalfWidth = 0;  // of the drawn card
    int Step = -WidthStep;
    bool ShowFace = false;
    int HalfCard = 0;
    int LastDrawnWidth = 0;
    bool LastDrawnFace = false;
    bool Started = false;

    void lblMailClick();
    void lblWWWClick();
};

// The about command: the box over owner, modal, gone once closed.
void ShowAbout(QWidget* owner);
