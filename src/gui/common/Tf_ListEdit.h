#pragma once

#include "app/ModalRunner.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class Interaction;
class QListWidget;
class SettingsFile;

// Edits a list of preset directories kept in one section of the settings file (see PresetList):
// entries are added, changed and deleted in a sorted list, and "Ok" stores the list.
class Tf_ListEdit : public QDialog
{
    Q_OBJECT

public:
    Tf_ListEdit(SettingsFile &settings, QString section, const QString &caption, Interaction &ui,
                ModalRunner runModal, QWidget *parent = nullptr);

    // Shows the editor for the list in `section`; true when the user confirmed it and the list
    // was stored.
    static bool edit(SettingsFile &settings, const QString &section, const QString &caption, Interaction &ui,
                     const ModalRunner &runModal, QWidget *parent);

private:
    // The entries as the list shows them.
    QStringList entries() const;

    void bnNewClick();
    void bnEditClick();
    void bnDelClick();
    void bnOKClick();

    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &text);
    void addAndSelect(const QString &entry);

    SettingsFile &m_settings;
    const QString m_section;
    Interaction &m_ui;
    const ModalRunner m_runModal;
    QListWidget *lbEdit;
};
