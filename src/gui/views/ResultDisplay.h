#pragma once

#include <QObject>
#include <QString>

class CategoryPanel;
class QFrame;
class QPlainTextEdit;
class QPushButton;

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
    explicit ResultDisplay(CategoryPanel &categories, QObject *parent = nullptr);

    // The panel, to be put under the note list.
    QFrame *widget() const { return pnAuswahlInfo; }

    void show(const QString &description);
    // The list follows the tree again: black tree text, panel hidden.
    void end();
    // Only the panel goes; the tree keeps its colour.
    void hidePanel();
    bool isShown() const { return m_shown; }

    QPushButton *removeButton() const { return Button1; }

signals:
    void shownChanged(bool shown);

private:
    void setShown(bool shown);

    CategoryPanel &m_categories;
    QFrame *pnAuswahlInfo;
    QPlainTextEdit *mAuswahl;
    QPushButton *Button1;
    bool m_shown = false;
};
