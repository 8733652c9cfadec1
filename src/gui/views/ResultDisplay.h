#pragma once

#include <QObject>
#include <QString>

class CategoryPanel;
class QPlainTextEdit;
class QPushButton;
struct MainWindowLayout;

// The selection-info panel `pnAuswahlInfo` under the note list: while the list holds a search
// result or a filter instead of the selected category's notes, the panel names it in `mAuswahl`
// and offers "Filter aufheben" (`Button1`), and the category tree's text turns to the button-face
// colour, so that the user sees that the list does not follow the tree.
class ResultDisplay : public QObject
{
    Q_OBJECT

public:
    static inline const QString RemoveFilterCaption = QStringLiteral("Filter aufheben");

    // Selecting a category in the tree ends the display.
    ResultDisplay(MainWindowLayout &controls, CategoryPanel &categories, QObject *parent = nullptr);

    void show(const QString &description);
    // The list follows the tree again: black tree text, panel hidden.
    void end();
    bool isShown() const;

    QPushButton *removeButton() const { return Button1; }

private:
    void setTreeTextColour(const QColor &colour);

    MainWindowLayout &m_controls;
    QPlainTextEdit *mAuswahl;
    QPushButton *Button1;
};
