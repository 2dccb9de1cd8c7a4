// The window "Топ 10 лучших игроков": the ten best players with their wins,
// losses, games and rating. From it the user may reset all results, and in
// the showing at start-up log in through its registration button.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "players/untRegistr.h"

class TfrmTop : public QDialog {
    Q_OBJECT

public:
    explicit TfrmTop(QWidget* owner = nullptr);

    // Merges the seats into the list, then shows rows 1..10 of it.
    void FillTopGrid();
    // Shows the window modally with the registration button as the default
    // button and a caption that asks the user to register.
    int ShowForRegistration();
    // What ShowForRegistration does before the window opens: the caption,
    // the registration button and the default button.
    void EnableRegistration();

    // The grid's selected row of the list, 1..10, or 0 when none is selected.
    int SelectedRow() const;

    // Handlers of the buttons and of the grid.
    void btnRegistrClick();
    void sgTopDblClick();
    void btnResetTopClick();

    // Makes the login dialog for the registration button; tests replace it
    // with one that answers from a script.
    std::function<std::unique_ptr<TRegistrDialog>(QWidget* owner)> MakeRegistrDialog;

    QFrame* Panel1;
    QTableWidget* sgTop;
    QPushButton* btnRegistr;
    QPushButton* btnResetTop;
    QPushButton* btnGood;

protected:
    void showEvent(QShowEvent* event) override;
};

// The top ten as the F6 command shows it; returns when it has been closed.
void ShowTop(QWidget* owner);
// The top ten with its registration button, as shown at start-up.
void ShowTopForRegistration(QWidget* owner);
