#pragma once

#include "Directories.h"
#include "Result.h"
#include "SettingsFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The settings the main window and the file handling use, with their defaults, over the settings
// file. Every getter reads the file as it is now; every setter writes it at once, unless a
// SettingsFile::Transaction on file() collects the writes.
class AppSettings : public QObject
{
    Q_OBJECT

public:
    explicit AppSettings(const QString &settingsFilePath);
    explicit AppSettings(std::shared_ptr<SettingsStorage> storage);

    SettingsFile &file() { return m_file; }
    const SettingsFile &file() const { return m_file; }

    // [Optionen]
    bool splashScreen() const;
    Status setSplashScreen(bool on);
    bool askMove() const;
    Status setAskMove(bool on);
    QString autoRegisterChange() const; // "Dateien" or empty
    Status setAutoRegisterChange(const QString &value);
    bool catchToOne() const;
    Status setCatchToOne(bool on);
    bool showAfterOneCatch() const;
    Status setShowAfterOneCatch(bool on);
    bool textCopySignal() const;
    Status setTextCopySignal(bool on);
    bool screenCopySignal() const;
    Status setScreenCopySignal(bool on);
    bool showGridLines() const;
    Status setShowGridLines(bool on);
    bool showGridColor() const;
    Status setShowGridColor(bool on);
    bool showProgramHints() const;
    Status setShowProgramHints(bool on);
    bool showAllInNode() const;
    Status setShowAllInNode(bool on);
    int memoFontSize() const; // default 8, 9 with the large font
    Status setMemoFontSize(int size);
    int fileGridDirectoryWidth() const;
    Status setFileGridDirectoryWidth(int width);
    // At start the icon list lives in the default data directory; the options dialog offers the
    // program data directory instead.
    QString iconPath(const Directories &directories) const;
    QString iconPathForOptions(const Directories &directories) const;
    Status setIconPath(const QString &directory);
    QString iconEditorProgram() const;
    // [Internet] ProgName: the web browser's program, set in the options.
    QString browserProgram() const;
    Status setBrowserProgram(const QString &program);
    Status setIconEditorProgram(const QString &program);
    bool optimizeView() const;
    Status setOptimizeView(bool on);
    int lastFilter() const;
    Status setLastFilter(int index);
    QString lastScanName() const;
    Status setLastScanName(const QString &name);
    int scanFormat() const; // 0 BMP, 1 JPEG
    Status setScanFormat(int format);
    int compressValue() const;
    Status setCompressValue(int percent);
    QString storageDirectory() const;
    Status setStorageDirectory(const QString &directory);

    // [optPictures] StdView: the picture viewer's zoom for a picture shown the first time.
    QString pictureStandardView() const;
    Status setPictureStandardView(const QString &zoom);

    // [Options]
    // The start directory of the file dialogs; each use has its own default.
    QString dataDirectory(const QString &defaultDirectory) const;
    Status setDataDirectory(const QString &directory);
    QString lastOptionsPage() const;
    Status setLastOptionsPage(const QString &page);
    bool showFileHeader() const;
    Status setShowFileHeader(bool on);
    int fileSortColumn() const;
    Status setFileSortColumn(int column);
    bool fileSortDown() const;
    Status setFileSortDown(bool down);
    bool textSortDown() const;
    Status setTextSortDown(bool down);

    // [Ansicht]
    QString sortField() const; // "Stichwort", "Erfasst" or "Geändert"
    Status setSortField(const QString &field);

    // [Splitter], [Splitter3], [PicSplitter]
    int categoryPanelWidth() const;
    Status setCategoryPanelWidth(int width);
    int listPanelWidth() const;
    Status setListPanelWidth(int width);
    int noteListHeight() const; // 0: derived from the data panel
    Status setNoteListHeight(int height);
    int fileGridHeight() const;
    Status setFileGridHeight(int height);
    int pictureListWidth() const;
    Status setPictureListWidth(int width);

    // [Font]
    bool largeFont() const;
    Status setLargeFont(bool on);
    bool boldFont() const;
    Status setBoldFont(bool on);
    QString standardFontName() const;
    Status setStandardFontName(const QString &name);
    int standardFontSize(int defaultSize = 12) const;
    Status setStandardFontSize(int size);

    // [Start]
    QString loadFile() const; // see StartFileChoice
    Status setLoadFile(const QString &value);
    QString lastFileName(const QString &defaultFile) const;
    Status setLastFileName(const QString &fileName);
    bool showLastNote() const;
    Status setShowLastNote(bool on);
    int lastNoteId() const;
    Status setLastNoteId(int id);
    // The start file while it is being loaded; left behind when loading never finished. Empty
    // removes the mark.
    QString unfinishedStartFile() const;
    Status setUnfinishedStartFile(const QString &path);

    // [Hilfe] HelpLine: tooltips are shown.
    bool helpLine() const;
    Status setHelpLine(bool on);

    // [SymbolBar] BigSize: large toolbar buttons with captions.
    bool bigToolbarButtons() const;
    Status setBigToolbarButtons(bool on);

    // [Programmhinweise]: one switch per program notice, keyed by the notice's caption.
    QStringList programNoticeKeys() const;
    bool programNoticeShown(const QString &key) const;
    Status setProgramNoticeShown(const QString &key, bool shown);
    // Every notice shows again.
    Status clearProgramNotices();

    // [Autosave]
    bool autoSave() const;
    Status setAutoSave(bool on);

    // [Files]: the reopen list, most recent first, without empty entries.
    QStringList reopenFiles() const;
    Status setReopenFiles(const QStringList &paths);

    // [Fileheader]: the notes-file tabs, "#"-separated.
    QString fileTabs() const;
    Status setFileTabs(const QString &list);

    // [LoadKat]: the start-view record of one notes file.
    QString startViewRecord(const QString &notesFile) const;
    Status setStartViewRecord(const QString &notesFile, const QString &record);

    // [Export] Filename: the last export file; by default "Export.txt" in the default data directory.
    QString exportFileName(const Directories &directories) const;
    Status setExportFileName(const QString &fileName);
    // [Import] Filename: the last import file.
    QString importFileName() const;
    Status setImportFileName(const QString &fileName);
    // [Mail] Adressbook: the address file the mail dialog picks recipients from.
    QString addressBook() const;
    Status setAddressBook(const QString &path);

    // Read only, for notes files of older versions.
    QStringList storageList() const;   // [AblageListe]
    QStringList legacyFilters() const; // [Filter]
    QString legacyPassword() const;    // [User]
    QStringList legacyCategories() const; // [Kategorien]

signals:
    // A setting was stored with another value or removed, through a setter or anything else that
    // writes through file(); names as SettingsFile::changed gives them.
    void changed(const QString &section, const QString &key);

private:
    SettingsFile m_file;
};
