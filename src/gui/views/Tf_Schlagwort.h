#pragma once

#include <QDialog>

class Interaction;
class QPlainTextEdit;
class SettingsFile;

// Edits a note's keywords in one line; Return confirms. Keeps its placement under "Schlagwort".
class Tf_Schlagwort : public QDialog
{
    Q_OBJECT

public:
    Tf_Schlagwort(const QString &keywords, SettingsFile &settings, Interaction &ui,
                  QWidget *parent = nullptr);

    // The keywords to store: one line, trimmed (KeywordText::clean).
    QString keywords() const;

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsFile &m_settings;
    Interaction &m_ui;
    QPlainTextEdit *mSchlagwort;
};
