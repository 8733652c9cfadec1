#pragma once

#include "app/ModalRunner.h"

#include <QObject>
#include <QString>

#include <QMenu>

#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class CategoryPanel;
class Interaction;
class MainMenu;
class NoteListPanel;
class QDialog;
class ResultDisplay;
class Session;
class WindowRequests;

// Applying filters to the note list: from the selection dialog, from the filter button's pop-up,
// as a temporary query, and at the start of a file; and "Filter aufheben".
class FilterCommands : public QObject
{
    Q_OBJECT

public:
    static inline const QString ManageFiltersCaption = QStringLiteral("Filterverwaltung...");
    static inline const QString TemporaryCaption = QStringLiteral("Temporäre Auswahl anzeigen...");
    static inline const QString TemporaryDescription = QStringLiteral("Temporäre Auswahl");

    // Connects "Filter aufheben".
    FilterCommands(Session &session, AppSettings &settings, Interaction &ui, ModalRunner runModal,
                   WindowRequests &window, NoteListPanel &noteList, CategoryPanel &categories,
                   ResultDisplay &display, QObject *parent = nullptr);

    // The entries "Auswahl1" and "AuswahlTemp1".
    void bindMenu(MainMenu &menu);

    // Shows the live notes that satisfy the filter line; an empty line shows the current note again.
    void ApplyFilter(const QString &line);
    // The start filter of a file: the first filter of that name, compared in upper case.
    void applyStartFilter(const QString &name);
    // "Filter aufheben": the list shows all notes again.
    void Button1Click();

    // The selection dialog; the chosen filter is applied after it closed.
    void Auswahl1Click();
    void AuswahlTemp1Click();

    // The filter button: the pop-up, rebuilt from the filter list, at `at` (below the button).
    void bnFilterMouseUp(const QPoint &at);
    QMenu *popFilter() const { return m_popFilter.get(); }

private:
    std::optional<QString> runQuery(const QString &caption, const QString &presetLine);
    void rebuildPopFilter();

    Session &m_session;
    AppSettings &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    WindowRequests &m_window;
    NoteListPanel &m_noteList;
    CategoryPanel &m_categories;
    ResultDisplay &m_display;
    std::unique_ptr<QMenu> m_popFilter;
    // The line of the last temporary query of the program run, to preset the next one.
    QString m_temporaryLine;
};
