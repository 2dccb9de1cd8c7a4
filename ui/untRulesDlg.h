// "Правила игры": the rules as this game plays them, and what the clicks,
// the rests of the mouse and the keys do.
#pragma once

#include <QDialog>
#include <QTextBrowser>

class TRulesDlg : public QDialog {
public:
    explicit TRulesDlg(QWidget* parent);
    QTextBrowser* Text;
};
