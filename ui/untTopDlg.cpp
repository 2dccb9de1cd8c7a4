#include "ui/untTopDlg.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include "base/untWindowOps.h"
#include "players/untTop.h"
#include "ui/untRegistrDlg.h"

namespace {

constexpr int ColumnCount = 5;
constexpr int RowHeight = 19;
constexpr int DefaultColumnWidth = 64;

// The grid draws only the lines between rows; a table view knows only the
// full grid or none, so the cells draw their own bottom line.
class THorizontalLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

QString Number(std::int32_t value)
{
    return QString::number(value);
}

}  // namespace

TfrmTop::TfrmTop(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTop"));
    setWindowTitle(tr("Топ 10 лучших игроков"));
    setFixedSize(413, 262);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    // Centred on the screen rather than over the owner: at start-up the
    // owner has not appeared yet.
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 413, 225);

    sgTop = new QTableWidget(TopListRows, ColumnCount, Panel1);
    sgTop->setObjectName(QStringLiteral("sgTop"));
    sgTop->setGeometry(Panel1->rect());
    sgTop->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgTop->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgTop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgTop->setShowGrid(false);
    sgTop->setItemDelegate(new THorizontalLines(sgTop));
    sgTop->setWordWrap(false);
    // Tab goes on to the buttons: the arrows move within the grid.
    sgTop->setTabKeyNavigation(false);
    sgTop->verticalHeader()->hide();  // no fixed column
    sgTop->verticalHeader()->setMinimumSectionSize(1);
    sgTop->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgTop->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* header = sgTop->horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(DefaultColumnWidth);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(RowHeight);
    header->setSectionsClickable(false);
    for (int row = 0; row < TopListRows; ++row)
        for (int column = 0; column < ColumnCount; ++column)
            sgTop->setItem(row, column, new QTableWidgetItem);
    // Like any grid, this one always has a selected row: the first one
    // until the user picks another.
    sgTop->setCurrentCell(0, 0);
    connect(sgTop, &QTableWidget::cellDoubleClicked, this, [this] { sgTopDblClick(); });

    btnRegistr = new QPushButton(tr("Регистрация"), this);
    btnRegistr->setObjectName(QStringLiteral("btnRegistr"));
    btnRegistr->setGeometry(128, 232, 83, 25);
    btnRegistr->hide();
    connect(btnRegistr, &QPushButton::clicked, this, &TfrmTop::btnRegistrClick);

    btnResetTop = new QPushButton(tr("Сброс результатов"), this);
    btnResetTop->setObjectName(QStringLiteral("btnResetTop"));
    btnResetTop->setGeometry(216, 232, 115, 25);
    connect(btnResetTop, &QPushButton::clicked, this, &TfrmTop::btnResetTopClick);

    // The default button; Escape, the dialog's cancel key, closes the
    // window just the same.
    btnGood = new QPushButton(tr("Ясно"), this);
    btnGood->setObjectName(QStringLiteral("btnGood"));
    btnGood->setGeometry(336, 232, 75, 25);
    btnGood->setDefault(true);
    connect(btnGood, &QPushButton::clicked, this, &QDialog::accept);

    MakeRegistrDialog = [](QWidget* dialogOwner) -> std::unique_ptr<TRegistrDialog> {
        return std::make_unique<TfrmRegistr>(dialogOwner);
    };
}

void TfrmTop::FillTopGrid()
{
    MergeSeats();
    sgTop->setHorizontalHeaderLabels({tr("Имя"), tr("Побед"), tr("Поражений"), tr("Игр"), tr("Рейтинг")});
    const int widths[ColumnCount] = {150, 64, 64, 64, DefaultColumnWidth};
    for (int column = 0; column < ColumnCount; ++column)
        sgTop->setColumnWidth(column, widths[column]);
    for (int row = 1; row <= TopListRows; ++row) {
        const TGamerStat& record = TopRow(row);
        QStringList cells(ColumnCount);
        if (!record.Name.empty())
            cells = {QString::fromStdString(record.Name), Number(record.Wins), Number(record.Loses),
                     Number(record.Games), Number(PlayerRating(record))};
        for (int column = 0; column < ColumnCount; ++column)
            sgTop->item(row - 1, column)->setText(cells[column]);
    }
}

void TfrmTop::EnableRegistration()
{
    //: %1 is the window's title, "Топ 10 лучших игроков"
    setWindowTitle(tr("%1. Зарегистрируйтесь!").arg(windowTitle()));
    btnRegistr->show();
    btnGood->setDefault(false);
    btnRegistr->setDefault(true);
}

int TfrmTop::ShowForRegistration()
{
    EnableRegistration();
    return exec();
}

int TfrmTop::SelectedRow() const
{
    const QModelIndexList rows = sgTop->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void TfrmTop::btnRegistrClick()
{
    // The chosen player is seated beforehand so that the login dialog offers
    // his name; the computer players and empty rows are never offered.
    const int row = SelectedRow();
    if (row >= 1 && row <= TopListRows) {
        const TGamerStat& record = TopRow(row);
        if (!record.Name.empty() && !IsComputerSeatName(record.Name))
            Seats[0] = record;
    }
    const std::unique_ptr<TRegistrDialog> dialog = MakeRegistrDialog(this);
    if (RegisterPlayer(*dialog)) {
        accept();
        return;
    }
    // The player put into the seat above never logged in: nobody is seated,
    // and the new game will ask for a login again.
    Seats[0].Clear();
}

void TfrmTop::sgTopDblClick()
{
    if (!btnRegistr->isHidden())
        btnRegistrClick();
}

void TfrmTop::btnResetTopClick()
{
    if (CardTable->MessageBox(tr("Вы действительно хотите сбросить\rрезультаты всех игр?").toStdString(),
                              tr("Подтверждение").toStdString(), TMsgIcon::Question,
                              TMsgButtons::YesNoCancel) != TModalResult::Yes)
        return;
    for (TGamerStat& record : TopList)
        record.Clear();
    // The seated players stay seated, under their names and passwords, and
    // come back into the list with the merge of FillTopGrid.
    for (TGamerStat& seat : Seats) {
        seat.Wins = 0;
        seat.Loses = 0;
        seat.Games = 0;
    }
    FillTopGrid();
    sgTop->viewport()->update();
}

void TfrmTop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only when the window opens, not when it is restored from an icon.
    if (!event->spontaneous())
        FillTopGrid();
}

void ShowTop(QWidget* owner)
{
    TfrmTop dialog(owner);
    dialog.exec();
}

void ShowTopForRegistration(QWidget* owner)
{
    TfrmTop dialog(owner);
    dialog.ShowForRegistration();
}
