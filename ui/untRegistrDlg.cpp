/*
 * Builds a fixed-size login dialog with an editable name box and a masked password field, and runs
 * it for TRegistrDialog callers. ShowModal refills both fields from a TRegistrView, focuses one of
 * them, blocks in exec and returns whether the user confirmed, together with both texts as they
 * then stand. Enter confirms from either field: the Done button is the default for the password
 * field, and an event filter catches Enter in the name box.
 */
#include "ui/untRegistrDlg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TfrmRegistr::TfrmRegistr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRegistr"));
    setWindowTitle(tr("Зарегистрируйтесь!"));
    setFixedSize(249, 128);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 249, 89);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* label1 = new QLabel(tr("Ваше имя:"), panel);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(16, 24);
    cbName = new QComboBox(panel);
    cbName->setObjectName(QStringLiteral("cbName"));
    cbName->setEditable(true);
    // Typed names are never added to the list, so the items stay exactly the names ShowModal put
    // in.
    cbName->setInsertPolicy(QComboBox::NoInsert);
    cbName->setGeometry(80, 16, 145, 24);
    label1->setBuddy(cbName);

    auto* label2 = new QLabel(tr("Пароль:"), panel);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(16, 56);
    edPass = new QLineEdit(panel);
    edPass->setObjectName(QStringLiteral("edPass"));
    edPass->setEchoMode(QLineEdit::Password);
    edPass->setGeometry(80, 48, 129, 24);
    label2->setBuddy(edPass);

    auto* done = new QPushButton(tr("Готово"), this);
    done->setObjectName(QStringLiteral("Button1"));
    done->setGeometry(88, 96, 75, 25);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // The editable name box keeps Enter to itself; Enter there confirms too.
    cbName->installEventFilter(this);
    // An editable box hands its keys to its line edit, so the filter has to sit there as well as
    // on the box.
    cbName->lineEdit()->installEventFilter(this);
    auto* cancel = new QPushButton(tr("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(168, 96, 75, 25);
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmRegistr::eventFilter(QObject* watched, QEvent* event)
{
    // Confirmed before the box sees the key: its inline completion would
    // put its first item over a name that was shown rather than typed
    // (its completion prefix is stale then), and the user means the name
    // he sees.
    if ((watched == cbName || watched == cbName->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true swallows the key, so the box itself never acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TRegistrAnswer TfrmRegistr::ShowModal(const TRegistrView& view)
{
    cbName->clear();
    for (const std::string& name : view.Names)
        cbName->addItem(QString::fromStdString(name));
    // Set after the items: adding the first item makes it current, and this puts the view's name
    // back in the edit, even a name that is not in the list.
    cbName->setEditText(QString::fromStdString(view.Name));
    edPass->clear();
    (view.FocusOnName ? static_cast<QWidget*>(cbName) : edPass)->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    // Both texts come back even when the dialog is cancelled; the caller tells the two cases apart
    // by the first field.
    return {confirmed, cbName->currentText().toStdString(), edPass->text().toStdString()};
}
