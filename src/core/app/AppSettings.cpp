/*
 * Maps each typed setting of the program onto a section and key of the settings file. A table of
 * constant keys holds each key's section, name and default. The read and write overloads pick the
 * SettingsFile call by the key's type, and almost every accessor is a single such read or write.
 * Reads fall back to the key's default or to one the caller passes. The numbered lists are read
 * entry by entry. The reopen list and the clearing of program notices are each collected in a
 * batch and written with one call. Every change the file reports is forwarded as
 * AppSettings::changed.
 */
#include "AppSettings.h"

#include "FieldHelpers.h"
#include "PresetList.h"
#include "StartFileChoice.h"
#include "store/StartViewRecord.h"

namespace {

// Every section and key name of the settings below, with its default, in one place.
template <typename T> struct Key
{
    // The settings-file section holding the key. Several keys share one of the section constants
    // below.
    QLatin1StringView section;
    // The key name within its section. The same name can live in two sections, as RelationLeft
    // does in Splitter and PicSplitter.
    QLatin1StringView name;
    // Returned when the file holds no value, unless an accessor passes a default of its own.
    T defaultValue;
};
using TextKey = Key<QLatin1StringView>;

// Optionen and Options are separate sections. A key moved from one to the other would read its
// default until it is written again.
constexpr QLatin1StringView Optionen("Optionen");
constexpr QLatin1StringView Options("Options");
constexpr QLatin1StringView Splitter("Splitter");
constexpr QLatin1StringView Font("Font");
constexpr QLatin1StringView Start("Start");
constexpr QLatin1StringView Internet("Internet");

constexpr Key<bool> SplashScreen{Optionen, QLatin1StringView("SplashScreen"), true};
constexpr Key<bool> AskMove{Optionen, QLatin1StringView("AskMove"), true};
constexpr TextKey AutoRegisterChange{Optionen, QLatin1StringView("AutoRegisterChange"), {}};
constexpr Key<bool> CatchToOne{Optionen, QLatin1StringView("CatchToOne"), false};
constexpr Key<bool> ShowAfterOneCatch{Optionen, QLatin1StringView("ShowAfterOneCatch"), false};
// The German key names are kept as the file has them. CopySignal backs screenCopySignal.
constexpr Key<bool> TextCopySignal{Optionen, QLatin1StringView("Text-Kopiersignal"), true};
constexpr Key<bool> CopySignal{Optionen, QLatin1StringView("Kopiersignal"), true};
constexpr Key<bool> ShowGridlines{Optionen, QLatin1StringView("ShowGridlines"), false};
constexpr Key<bool> ShowGridColor{Optionen, QLatin1StringView("ShowGridColor"), false};
constexpr Key<bool> ShowProgHints{Optionen, QLatin1StringView("ShowProgHints"), true};
constexpr Key<bool> ShowAllInNode{Optionen, QLatin1StringView("ShowAllInNode"), true};
// memoFontSize uses this default of 8 only while largeFont is off. With largeFont on it falls back
// to largeMemoFontSize, 9.
constexpr Key<int> Memofontsize{Optionen, QLatin1StringView("Memofontsize"), 8};
constexpr int largeMemoFontSize = 9;
constexpr Key<int> SgFiles{Optionen, QLatin1StringView("sgFiles"), 118};
constexpr TextKey IconPath{Optionen, QLatin1StringView("IconPath"), {}};
constexpr TextKey Iconwrightlink{Optionen, QLatin1StringView("Iconwrightlink"), {}};
// The browser program is kept in the Internet section, unlike the icon editor next to it.
constexpr TextKey BrowserProgram{Internet, QLatin1StringView("ProgName"), {}};
constexpr Key<bool> OptimizeView{Optionen, QLatin1StringView("OptimizeView"), false};
constexpr Key<int> LastFilter{Optionen, QLatin1StringView("LastFilter"), -1};
constexpr TextKey LastScanName{Optionen, QLatin1StringView("LastScan_Name"), {}};
constexpr Key<int> SaveScann{Optionen, QLatin1StringView("SaveScann"), 1};
constexpr Key<int> CompressValue{Optionen, QLatin1StringView("CompressValue"), 30};
constexpr TextKey Ablageverzeichnis{Optionen, QLatin1StringView("Ablageverzeichnis"), {}};

constexpr TextKey StdView{QLatin1StringView("optPictures"), QLatin1StringView("StdView"),
                          QLatin1StringView("Ganze Seite")};

constexpr TextKey Datenverzeichnis{Options, QLatin1StringView("Datenverzeichnis"), {}};
constexpr TextKey LastOption{Options, QLatin1StringView("LastOption"), QLatin1StringView("Allgemein")};
constexpr Key<bool> ShowFileHeader{Options, QLatin1StringView("ShowFileHeader"), false};
constexpr Key<int> Sortfilter{Options, QLatin1StringView("Sortfilter"), 0};
constexpr Key<bool> SortDown{Options, QLatin1StringView("SortDown"), true};
constexpr Key<bool> TextSortDown{Options, QLatin1StringView("TextSortDown"), true};

constexpr TextKey Suchfilter{QLatin1StringView("Ansicht"), QLatin1StringView("Suchfilter"),
                             QLatin1StringView("Stichwort")};

constexpr Key<int> RelationLeft{Splitter, QLatin1StringView("RelationLeft"), 200};
constexpr Key<int> Number2{Splitter, QLatin1StringView("Number2"), 250};
constexpr Key<int> Relation2{Splitter, QLatin1StringView("Relation2"), 0};
// A section of its own, Splitter3, not the Splitter section used above.
constexpr Key<int> Splitter3Top{QLatin1StringView("Splitter3"), QLatin1StringView("Top"), 100};
constexpr Key<int> PicSplitterRelationLeft{QLatin1StringView("PicSplitter"),
                                           QLatin1StringView("RelationLeft"), 200};

// A bool despite its name. It backs largeFont, which memoFontSize consults for its default.
constexpr Key<bool> FontSize{Font, QLatin1StringView("Size"), false};
constexpr Key<bool> FontBold{Font, QLatin1StringView("Bold"), false};
constexpr TextKey StdFontName{Font, QLatin1StringView("StdFontName"), QLatin1StringView("Arial")};
// The 12 is not read. standardFontSize passes the caller's default, and only the section and name
// are used.
constexpr Key<int> StdFontSize{Font, QLatin1StringView("StdFontSize"), 12};

constexpr TextKey LoadFile{Start, QLatin1StringView("LoadFile"), {}}; // default: StartFileChoice::LastFile
constexpr TextKey Lastfilename{Start, QLatin1StringView("Lastfilename"), {}};
constexpr Key<bool> Last{Start, QLatin1StringView("Last"), true};
constexpr Key<int> LastAdrID{Start, QLatin1StringView("LastAdrID"), 0};
// Cleared by removing the key rather than writing an empty value; see setUnfinishedStartFile.
constexpr TextKey LoadingFile{Start, QLatin1StringView("LoadingFile"), {}};

constexpr Key<bool> AutosaveSave{QLatin1StringView("Autosave"), QLatin1StringView("Save"), false};
constexpr Key<bool> HelpLine{QLatin1StringView("Hilfe"), QLatin1StringView("HelpLine"), true};
constexpr Key<bool> BigSize{QLatin1StringView("SymbolBar"), QLatin1StringView("BigSize"), true};
// Program notices have no fixed keys. Each notice is a key of its own in this section and counts
// as shown unless it is stored as false.
constexpr QLatin1StringView NoticeSection("Programmhinweise");
constexpr bool noticeShownByDefault = true;

constexpr QLatin1StringView FilesSection("Files");
constexpr QLatin1StringView FilesNamePrefix("Name");
// The reopen list uses keys Name1 to Name9.
constexpr int reopenEntries = 9;

constexpr TextKey FileheaderList{QLatin1StringView("Fileheader"), QLatin1StringView("List"), {}};

constexpr QLatin1StringView LoadKatSection("LoadKat");

constexpr QLatin1StringView AblageListeSection("AblageListe");
constexpr QLatin1StringView AblageListeEntryPrefix("Entry");
// The storage list uses keys Entry0 to Entry8, counting from zero unlike the reopen list.
constexpr int storageListEntries = 9;

constexpr QLatin1StringView FilterSection("Filter");
constexpr QLatin1StringView FilterCountKey("NrOf");
constexpr QLatin1StringView FilterEntryPrefix("Fil");

// The Export and Import sections both use the key name Filename.
constexpr TextKey ExportFilename{QLatin1StringView("Export"), QLatin1StringView("Filename"), {}};
constexpr TextKey ImportFilename{QLatin1StringView("Import"), QLatin1StringView("Filename"), {}};
constexpr TextKey MailAdressbook{QLatin1StringView("Mail"), QLatin1StringView("Adressbook"), {}};

constexpr QLatin1StringView KategorienSection("Kategorien");
constexpr QLatin1StringView KategorienCountKey("NrOf");
constexpr QLatin1StringView KategorienEntryPrefix("Kat");

// Read by legacyPassword. No accessor in this file writes it.
constexpr TextKey UserPasswort{QLatin1StringView("User"), QLatin1StringView("Passwort"), {}};

// Overload resolution on the key type picks the matching SettingsFile reader, so a key declared
// bool is read only as a bool.
bool read(const SettingsFile &file, const Key<bool> &key)
{
    return file.readBool(key.section, key.name, key.defaultValue);
}

int read(const SettingsFile &file, const Key<int> &key)
{
    return file.readInt(key.section, key.name, key.defaultValue);
}

// Lets an accessor supply a default computed at run time, such as a directory, in place of the
// key's own default.
QString read(const SettingsFile &file, const TextKey &key, const QString &defaultValue)
{
    return file.readString(key.section, key.name, defaultValue);
}

QString read(const SettingsFile &file, const TextKey &key)
{
    return read(file, key, key.defaultValue);
}

// Each write returns the Status of the SettingsFile call, and every setter passes that Status on.
Status write(SettingsFile &file, const Key<bool> &key, bool value)
{
    return file.writeBool(key.section, key.name, value);
}

Status write(SettingsFile &file, const Key<int> &key, int value)
{
    return file.writeInt(key.section, key.name, value);
}

Status write(SettingsFile &file, const TextKey &key, const QString &value)
{
    return file.writeString(key.section, key.name, value);
}

} // namespace

// Delegates to the storage constructor with a disk file at the given path.
AppSettings::AppSettings(const QString &settingsFilePath)
    : AppSettings(std::make_shared<SettingsDiskFile>(settingsFilePath))
{
}

AppSettings::AppSettings(std::shared_ptr<SettingsStorage> storage) : m_file(std::move(storage))
{
    // Forwarding the file's changed signal tells listeners of AppSettings about every change the
    // file reports.
    connect(&m_file, &SettingsFile::changed, this, &AppSettings::changed);
}

// One line per accessor keeps the list readable as the table it is.
// clang-format off
bool AppSettings::splashScreen() const { return read(m_file, SplashScreen); }
Status AppSettings::setSplashScreen(bool on) { return write(m_file, SplashScreen, on); }
bool AppSettings::askMove() const { return read(m_file, AskMove); }
Status AppSettings::setAskMove(bool on) { return write(m_file, AskMove, on); }
QString AppSettings::autoRegisterChange() const { return read(m_file, AutoRegisterChange); }
Status AppSettings::setAutoRegisterChange(const QString &value) { return write(m_file, AutoRegisterChange, value); }
bool AppSettings::catchToOne() const { return read(m_file, CatchToOne); }
Status AppSettings::setCatchToOne(bool on) { return write(m_file, CatchToOne, on); }
bool AppSettings::showAfterOneCatch() const { return read(m_file, ShowAfterOneCatch); }
Status AppSettings::setShowAfterOneCatch(bool on) { return write(m_file, ShowAfterOneCatch, on); }
bool AppSettings::textCopySignal() const { return read(m_file, TextCopySignal); }
Status AppSettings::setTextCopySignal(bool on) { return write(m_file, TextCopySignal, on); }
// screenCopySignal is stored under the key Kopiersignal.
bool AppSettings::screenCopySignal() const { return read(m_file, CopySignal); }
Status AppSettings::setScreenCopySignal(bool on) { return write(m_file, CopySignal, on); }
bool AppSettings::showGridLines() const { return read(m_file, ShowGridlines); }
Status AppSettings::setShowGridLines(bool on) { return write(m_file, ShowGridlines, on); }
bool AppSettings::showGridColor() const { return read(m_file, ShowGridColor); }
Status AppSettings::setShowGridColor(bool on) { return write(m_file, ShowGridColor, on); }
bool AppSettings::showProgramHints() const { return read(m_file, ShowProgHints); }
Status AppSettings::setShowProgramHints(bool on) { return write(m_file, ShowProgHints, on); }
bool AppSettings::showAllInNode() const { return read(m_file, ShowAllInNode); }
Status AppSettings::setShowAllInNode(bool on) { return write(m_file, ShowAllInNode, on); }

int AppSettings::memoFontSize() const
{
    // largeFont is read first, so the default follows Font/Size: with it on, an unset size gives
    // 9, and with it off, 8. A stored size is returned as it is.
    const int defaultSize = largeFont() ? largeMemoFontSize : Memofontsize.defaultValue;
    return m_file.readInt(Memofontsize.section, Memofontsize.name, defaultSize);
}
Status AppSettings::setMemoFontSize(int size) { return write(m_file, Memofontsize, size); }

int AppSettings::fileGridDirectoryWidth() const { return read(m_file, SgFiles); }
Status AppSettings::setFileGridDirectoryWidth(int width) { return write(m_file, SgFiles, width); }
// iconPath and iconPathForOptions read the same key with different defaults: the default data
// directory here, the program data directory below.
QString AppSettings::iconPath(const Directories &directories) const
{
    return read(m_file, IconPath, directories.defaultDataDir);
}
QString AppSettings::iconPathForOptions(const Directories &directories) const
{
    return read(m_file, IconPath, directories.programDataDir);
}
Status AppSettings::setIconPath(const QString &directory) { return write(m_file, IconPath, directory); }
QString AppSettings::iconEditorProgram() const { return read(m_file, Iconwrightlink); }
QString AppSettings::browserProgram() const { return read(m_file, BrowserProgram); }
Status AppSettings::setIconEditorProgram(const QString &program) { return write(m_file, Iconwrightlink, program); }
Status AppSettings::setBrowserProgram(const QString &program) { return write(m_file, BrowserProgram, program); }
bool AppSettings::optimizeView() const { return read(m_file, OptimizeView); }
Status AppSettings::setOptimizeView(bool on) { return write(m_file, OptimizeView, on); }
int AppSettings::lastFilter() const { return read(m_file, LastFilter); }
Status AppSettings::setLastFilter(int index) { return write(m_file, LastFilter, index); }
QString AppSettings::lastScanName() const { return read(m_file, LastScanName); }
Status AppSettings::setLastScanName(const QString &name) { return write(m_file, LastScanName, name); }
QString AppSettings::pictureStandardView() const { return read(m_file, StdView); }
Status AppSettings::setPictureStandardView(const QString &zoom) { return write(m_file, StdView, zoom); }
int AppSettings::scanFormat() const { return read(m_file, SaveScann); }
Status AppSettings::setScanFormat(int format) { return write(m_file, SaveScann, format); }
int AppSettings::compressValue() const { return read(m_file, CompressValue); }
Status AppSettings::setCompressValue(int percent) { return write(m_file, CompressValue, percent); }
QString AppSettings::storageDirectory() const { return read(m_file, Ablageverzeichnis); }
Status AppSettings::setStorageDirectory(const QString &directory)
{
    return write(m_file, Ablageverzeichnis, directory);
}

// The default comes from the caller, so different callers can fall back to different directories.
QString AppSettings::dataDirectory(const QString &defaultDirectory) const
{
    return read(m_file, Datenverzeichnis, defaultDirectory);
}
Status AppSettings::setDataDirectory(const QString &directory)
{
    return write(m_file, Datenverzeichnis, directory);
}
QString AppSettings::lastOptionsPage() const { return read(m_file, LastOption); }
Status AppSettings::setLastOptionsPage(const QString &page) { return write(m_file, LastOption, page); }
bool AppSettings::showFileHeader() const { return read(m_file, ShowFileHeader); }
Status AppSettings::setShowFileHeader(bool on) { return write(m_file, ShowFileHeader, on); }
int AppSettings::fileSortColumn() const { return read(m_file, Sortfilter); }
Status AppSettings::setFileSortColumn(int column) { return write(m_file, Sortfilter, column); }
bool AppSettings::fileSortDown() const { return read(m_file, SortDown); }
Status AppSettings::setFileSortDown(bool down) { return write(m_file, SortDown, down); }
bool AppSettings::textSortDown() const { return read(m_file, TextSortDown); }
Status AppSettings::setTextSortDown(bool down) { return write(m_file, TextSortDown, down); }

QString AppSettings::sortField() const { return read(m_file, Suchfilter); }
Status AppSettings::setSortField(const QString &field) { return write(m_file, Suchfilter, field); }

int AppSettings::categoryPanelWidth() const { return read(m_file, RelationLeft); }
Status AppSettings::setCategoryPanelWidth(int width) { return write(m_file, RelationLeft, width); }
int AppSettings::listPanelWidth() const { return read(m_file, Number2); }
Status AppSettings::setListPanelWidth(int width) { return write(m_file, Number2, width); }
int AppSettings::noteListHeight() const { return read(m_file, Relation2); }
Status AppSettings::setNoteListHeight(int height) { return write(m_file, Relation2, height); }
int AppSettings::fileGridHeight() const { return read(m_file, Splitter3Top); }
Status AppSettings::setFileGridHeight(int height) { return write(m_file, Splitter3Top, height); }
int AppSettings::pictureListWidth() const { return read(m_file, PicSplitterRelationLeft); }
Status AppSettings::setPictureListWidth(int width) { return write(m_file, PicSplitterRelationLeft, width); }

bool AppSettings::largeFont() const { return read(m_file, FontSize); }
Status AppSettings::setLargeFont(bool on) { return write(m_file, FontSize, on); }
bool AppSettings::boldFont() const { return read(m_file, FontBold); }
Status AppSettings::setBoldFont(bool on) { return write(m_file, FontBold, on); }
QString AppSettings::standardFontName() const { return read(m_file, StdFontName); }
Status AppSettings::setStandardFontName(const QString &name) { return write(m_file, StdFontName, name); }
int AppSettings::standardFontSize(int defaultSize) const
{
    return m_file.readInt(StdFontSize.section, StdFontSize.name, defaultSize);
}
Status AppSettings::setStandardFontSize(int size) { return write(m_file, StdFontSize, size); }

// An unset value gives StartFileChoice::LastFile, not the key's empty default.
QString AppSettings::loadFile() const { return read(m_file, LoadFile, StartFileChoice::LastFile); }
Status AppSettings::setLoadFile(const QString &value) { return write(m_file, LoadFile, value); }
// The fallback file is passed in by the caller.
QString AppSettings::lastFileName(const QString &defaultFile) const { return read(m_file, Lastfilename, defaultFile); }
Status AppSettings::setLastFileName(const QString &fileName) { return write(m_file, Lastfilename, fileName); }
bool AppSettings::showLastNote() const { return read(m_file, Last); }
Status AppSettings::setShowLastNote(bool on) { return write(m_file, Last, on); }
int AppSettings::lastNoteId() const { return read(m_file, LastAdrID); }
Status AppSettings::setLastNoteId(int id) { return write(m_file, LastAdrID, id); }
QString AppSettings::unfinishedStartFile() const { return read(m_file, LoadingFile); }
Status AppSettings::setUnfinishedStartFile(const QString &path)
{
    // An empty path removes the key, so the file holds no LoadingFile entry afterwards.
    if (path.isEmpty())
        return m_file.removeKey(LoadingFile.section, LoadingFile.name);
    return write(m_file, LoadingFile, path);
}

bool AppSettings::autoSave() const { return read(m_file, AutosaveSave); }
Status AppSettings::setAutoSave(bool on) { return write(m_file, AutosaveSave, on); }
bool AppSettings::helpLine() const { return read(m_file, HelpLine); }
Status AppSettings::setHelpLine(bool on) { return write(m_file, HelpLine, on); }
bool AppSettings::bigToolbarButtons() const { return read(m_file, BigSize); }
Status AppSettings::setBigToolbarButtons(bool on) { return write(m_file, BigSize, on); }
// The keys present in the notice section, that is, the notices that have a stored value.
QStringList AppSettings::programNoticeKeys() const { return m_file.keys(NoticeSection); }
// A notice without an entry counts as shown.
bool AppSettings::programNoticeShown(const QString &key) const { return m_file.readBool(NoticeSection, key, noticeShownByDefault); }
Status AppSettings::setProgramNoticeShown(const QString &key, bool shown) { return m_file.writeBool(NoticeSection, key, shown); }
// clang-format on

QStringList AppSettings::reopenFiles() const
{
    QStringList paths;
    // Reads Name1 to Name9 and skips empty entries, so gaps close up. Name1=a, Name2 empty and
    // Name3=b give [a, b].
    for (int n = 1; n <= reopenEntries; ++n) {
        const QString path = m_file.readString(FilesSection, FilesNamePrefix + QString::number(n));
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

Status AppSettings::setReopenFiles(const QStringList &paths)
{
    SettingsFile::Batch batch;
    // Writes the first nine paths to Name1 onward and removes the remaining keys up to Name9.
    // Three paths fill Name1 to Name3 and remove Name4 to Name9. Paths past the ninth are not
    // stored.
    for (int n = 1; n <= reopenEntries; ++n) {
        const QString key = FilesNamePrefix + QString::number(n);
        if (n <= paths.size())
            batch.writeString(FilesSection, key, paths.at(n - 1));
        else
            batch.removeKey(FilesSection, key);
    }
    // The collected writes and removals go to the file in one write call.
    return m_file.write(batch);
}

Status AppSettings::clearProgramNotices()
{
    SettingsFile::Batch batch;
    // Removes every key the notice section holds when this runs, so each notice counts as shown
    // again.
    for (const QString &key : programNoticeKeys())
        batch.removeKey(NoticeSection, key);
    return m_file.write(batch);
}

QString AppSettings::fileTabs() const
{
    return read(m_file, FileheaderList);
}
Status AppSettings::setFileTabs(const QString &list)
{
    return write(m_file, FileheaderList, list);
}

QString AppSettings::startViewRecord(const QString &notesFile) const
{
    // One entry per notes file, keyed by the name as passed. A file without an entry gets
    // StartViewRecord::DefaultText.
    return m_file.readString(LoadKatSection, notesFile, StartViewRecord::DefaultText);
}

Status AppSettings::setStartViewRecord(const QString &notesFile, const QString &record)
{
    return m_file.writeString(LoadKatSection, notesFile, record);
}

QStringList AppSettings::storageList() const
{
    QStringList directories;
    // Stops at the first empty entry, unlike reopenFiles, which skips gaps. Entry0=a, Entry1 empty
    // and Entry2=b give [a].
    for (int n = 0; n < storageListEntries; ++n) {
        const QString directory =
            m_file.readString(AblageListeSection, AblageListeEntryPrefix + QString::number(n));
        if (directory.isEmpty())
            break;
        directories.append(directory);
    }
    return directories;
}

QStringList AppSettings::legacyFilters() const
{
    // The count key and the entry prefix go to ReadNumberedEntries, which builds the list.
    return ReadNumberedEntries(m_file, FilterSection, FilterCountKey, FilterEntryPrefix);
}

QString AppSettings::legacyPassword() const
{
    return read(m_file, UserPasswort);
}

QStringList AppSettings::legacyCategories() const
{
    return ReadNumberedEntries(m_file, KategorienSection, KategorienCountKey, KategorienEntryPrefix);
}

QString AppSettings::exportFileName(const Directories &directories) const
{
    // The default is Export.txt in the default data directory, joined with WithTrailingSlash so
    // that a separator comes before the name.
    return read(m_file, ExportFilename, WithTrailingSlash(directories.defaultDataDir) + QStringLiteral("Export.txt"));
}
Status AppSettings::setExportFileName(const QString &fileName) { return write(m_file, ExportFilename, fileName); }
QString AppSettings::importFileName() const { return read(m_file, ImportFilename); }
Status AppSettings::setImportFileName(const QString &fileName) { return write(m_file, ImportFilename, fileName); }
QString AppSettings::addressBook() const { return read(m_file, MailAdressbook); }
Status AppSettings::setAddressBook(const QString &path) { return write(m_file, MailAdressbook, path); }
