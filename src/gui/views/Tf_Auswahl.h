#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class AppSettings;
class QListWidget;

// Manages the filter list: new, edit, delete, and choosing the filter to apply ("An&wenden").
class Tf_Auswahl : public QDialog
{
    Q_OBJECT

public:
    // Opens the query dialog with a caption, preset from a line (empty for a new filter); returns
    // the line it yields.
    using QueryRunner =
        std::function<std::optional<QString>(const QString &caption, const QString &presetLine)>;

    Tf_Auswahl(const QStringList &filters, AppSettings &settings, QueryRunner runQuery,
               QWidget *parent = nullptr);

    // The line to apply after "An&wenden"; nothing without a selection or after "&Abbrechen".
    std::optional<QString> lineToApply() const;

    // Writes the selected index to [Optionen] LastFilter.
    void done(int result) override;

signals:
    // The list changed; the caller stores it as the file's filter list and sets the modified flag.
    void filtersChanged(const QStringList &lines);

private:
    void bnNewClick();
    void bnEditClick();
    void bnDeleteClick();
    void fillList(int selected);
    void addLine(const QString &line);

    AppSettings &m_settings;
    QueryRunner m_runQuery;
    QStringList m_lines; // in the list's order
    QListWidget *List1;
};
