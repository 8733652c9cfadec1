#pragma once

#include "views/NoteSearch.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QTabWidget;
class SettingsFile;

// "Suchen oder ersetzen...": the search text (the same on both pages), the replacement, the
// category, the field and whether protected notes are read. Keeps the search and replacement
// histories in the settings file.
class Tf_Find : public QDialog
{
    Q_OBJECT

public:
    // The run's last texts and field, preset into the dialog.
    struct Presets
    {
        QString searchText;
        QString replacement;
        QString field;
    };

    // `categoryPaths` is the category list; its first entry is not offered. `checkPassword` runs
    // the password check when protected notes are to be read.
    Tf_Find(SettingsFile &settings, const QStringList &categoryPaths, const Presets &presets,
            std::function<bool()> checkPassword, QWidget *parent = nullptr);
    // Writes both histories back.
    ~Tf_Find() override;

    // The search as the dialog stands; the caller adds the sub-category option.
    SearchRequest request() const;
    // True unless the page "Suchen" is open.
    bool replaces() const;

private:
    void bnOKClick();
    void cbSearchAlsoPWClick(bool checked);

    SettingsFile &m_settings;
    std::function<bool()> m_checkPassword;
    QTabWidget *nb1;
    QComboBox *txtFind;
    QComboBox *txtFind1;
    QComboBox *txtReplace;
    QComboBox *cbKats;
    QComboBox *cbFields;
    QCheckBox *cbSearchAlsoPW;
};
