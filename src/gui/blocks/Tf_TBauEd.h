#pragma once

#include <QDialog>

class QFont;
class QLineEdit;
class QPlainTextEdit;

// Edits one text building block: its name and its text, the text in the editor's font.
class Tf_TBauEd : public QDialog
{
    Q_OBJECT

public:
    Tf_TBauEd(const QString &caption, const QString &name, const QString &text, const QFont &editorFont,
              QWidget *parent = nullptr);

    QString name() const;
    QString text() const;

private:
    QLineEdit *edTxtbauName;
    QPlainTextEdit *mTxtBauEdit;
};
