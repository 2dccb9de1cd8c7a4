// The options dialog "Параметры игры": four tab pages of controls bound to
// OptionValues and the buttons OK, Apply and Cancel. It is created once and
// hidden between showings, so the open page survives; its widgets are
// filled from OptionValues each time it is shown and written back to them
// only by OK and Apply, which hand them to ApplyOptions. Cancel puts the
// settings back into OptionValues (RestoreOptions) and into the widgets.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <string>

#include "base/untOptions.h"

class TOptions : public QDialog {
    Q_OBJECT

public:
    // How the window was closed: QDialog's Rejected (Cancel, Esc, the close
    // box) and Accepted (OK), plus Apply, which reopens it after applying.
    enum TResult { mrCancel = QDialog::Rejected, mrOk = QDialog::Accepted, mrApply = 2 };

    explicit TOptions(QWidget* parent = nullptr);

    // The colour chooser: the current colour in, the chosen colour out, an
    // invalid QColor when the user cancelled. QColorDialog::getColor unless
    // replaced (tests answer it without a window).
    std::function<QColor(const QColor& current, QWidget* parent)> ChooseColor;
    // Tells the user why the window cannot close ('\r' starts a new line):
    // an error box over this window, which stays on top and would hide a box
    // over the main window. Tests answer it without a window.
    std::function<void(const std::string& text)> ShowError;

    // The colours of the two choosers (0x00BBGGRR), shown by their panels.
    TColor cdTable = 0;
    TColor cdRamka = 0;

    // Shows the window modally until it is closed by OK or Cancel; Apply
    // applies and shows it again on the same page.
    void ShowOptions();
    // What follows a close with that result: RestoreOptions for Cancel,
    // ApplyOptions otherwise. True when the window is to be shown again.
    bool Conclude(int result);

    // OptionValues into the widgets, and the widgets into OptionValues.
    void LoadControls();
    void StoreControls();

    // Centres the window over its owner and sets the enabled states; runs
    // each time the window is shown.
    void FormShow();
    void UpdateEnabled();
    void pnlColorTableClick();
    void pnlColorRamkaClick();
    // Whether the computer players may take the names typed for them; when
    // not, says why and puts the focus on the name refused.
    bool NamesAccepted();

    // Controls, named as the program has always named them.
    QTabWidget* Opts;
    QWidget *tsGame, *tsView, *tsAnimate, *tsAdv;
    QPushButton *OK, *Cancel, *Apply;

    QSpinBox *semGamerCard, *seZaRazStart;
    QCheckBox *cbHintBySelecting, *cbAskBreakGame;
    QLineEdit *edAI1Name, *edAI2Name;

    QGroupBox* GB1;
    QCheckBox* cbDoSort;
    QRadioButton *rbByMast, *rbByDost;
    QCheckBox *cbOtdelKozir, *cbTopOnStart;
    QFrame *pnlColorTable, *pnlColorRamka;

    QGroupBox *GBAnimate1, *gbAnimate2;
    QCheckBox *cbAnimateMoving, *cbAnimatePerevorot, *cbAnimateSelecting;
    QSpinBox *seCadrSec, *seMoveVelocity, *semIntTrans;

    QCheckBox* cbSoundEnabled;
    QGroupBox* gbAuto;
    QCheckBox *cbAutoOnFly, *cbAutoOnSelfFly;
    QSpinBox* seMouseStopDelay;

public slots:
    // A click on one of the check boxes that other controls depend on.
    void cbChangeShowHide();

protected:
    void showEvent(QShowEvent* event) override;
    // A change of the program's language gives every text again.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateGamePage();
    void CreateViewPage();
    void CreateAnimatePage();
    void CreateAdvPage();
    void CreateButtons();
    // The window's texts in the language the program speaks now.
    void TranslateTexts();
    void ShowPanelColors();
    // Opens the chooser on a colour; a cancelled chooser leaves it as it is.
    void PickColor(TColor& color);
};

// The options command of the main window: shows the program's one options
// dialog, creating it as a child of owner the first time (and again after
// owner's predecessor took the old one with it).
void ShowOptions(QWidget* owner);

// The program's options dialog, null until ShowOptions first runs or after
// its owner was destroyed.
TOptions* OptionsDialog();
