// The login dialog "Зарегистрируйтесь!": a name (typed or picked from the
// players' names) and a password.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "players/untRegistr.h"

class TfrmRegistr : public QDialog, public TRegistrDialog {
    Q_OBJECT

public:
    explicit TfrmRegistr(QWidget* parent = nullptr);
    TRegistrAnswer ShowModal(const TRegistrView& view) override;

    QComboBox* cbName;
    QLineEdit* edPass;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
