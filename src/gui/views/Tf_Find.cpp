/*
 * Runs the "Suchen oder ersetzen..." dialog. Two tabs share one search text, kept equal by two
 * edit-text connections. The search and replacement boxes are editable combo boxes filled from
 * histories in the settings file. "&Ok" moves the current texts to the top of their histories
 * before accepting, and the destructor writes both histories back, whatever the result. The caller
 * then reads request, and replaces to tell which tab was open. Checking "Auch durch Paßwort
 * geschützte Notizen" first runs the injected password check.
 */
#include "Tf_Find.h"

#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/NoteSearchHistory.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
const QString Caption = QStringLiteral("Suchen oder ersetzen...");
const QString SearchPage = QStringLiteral("Suchen");
const QString ReplacePage = QStringLiteral("Ersetzen");
const QString SearchLabel = QStringLiteral("Suchen:");
const QString ReplaceLabel = QStringLiteral("Ersetzen:");
const QString Hint =
    QStringLiteral("Hinweis: In den Feldern [Bild] bzw. [Dateiliste] kann nur gesucht oder Text "
                   "ersetzt werden, wenn diese explizit zur Suche ausgewählt werden.");

// Typed text is never added to the list by the box itself (NoInsert). promote reorders the history
// only when "&Ok" is pressed.
QComboBox *historyBox(const char *name, const QStringList &history, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(history);
    return box;
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Moves the box's text to the top of its list, keeping the text shown.
void promote(QComboBox *box)
{
    // Saved first because clear() also empties the edit text, which setEditText then restores.
    const QString text = box->currentText();
    QStringList list = items(box);
    NoteSearchHistory::promote(list, text);
    box->clear();
    box->addItems(list);
    box->setEditText(text);
}
} // namespace

Tf_Find::Tf_Find(SettingsFile &settings, const QStringList &categoryPaths, const Presets &presets,
                 std::function<bool()> checkPassword, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_checkPassword(std::move(checkPassword)),
      nb1(new QTabWidget(this))
{
    setObjectName(QStringLiteral("f_Find"));
    setWindowTitle(Caption);
    nb1->setObjectName(QStringLiteral("nb1"));

    const QStringList searches = NoteSearchHistory::read(settings, NoteSearchHistory::FindSection);
    txtFind = historyBox("txtFind", searches, this);
    txtFind1 = historyBox("txtFind1", searches, this);
    txtReplace =
        historyBox("txtReplace", NoteSearchHistory::read(settings, NoteSearchHistory::ReplaceSection), this);
    txtFind->setEditText(presets.searchText);
    txtFind1->setEditText(presets.searchText);
    txtReplace->setEditText(presets.replacement);
    // Both pages search for the same text.
    connect(txtFind, &QComboBox::editTextChanged, txtFind1, [this](const QString &text) {
        if (txtFind1->currentText() != text)
            txtFind1->setEditText(text);
    });
    connect(txtFind1, &QComboBox::editTextChanged, txtFind, [this](const QString &text) {
        if (txtFind->currentText() != text)
            txtFind->setEditText(text);
    });

    auto *searchPage = new QWidget(nb1);
    auto *searchForm = new QFormLayout(searchPage);
    searchForm->addRow(SearchLabel, txtFind);
    auto *replacePage = new QWidget(nb1);
    auto *replaceForm = new QFormLayout(replacePage);
    replaceForm->addRow(SearchLabel, txtFind1);
    replaceForm->addRow(ReplaceLabel, txtReplace);
    nb1->addTab(searchPage, SearchPage);
    nb1->addTab(replacePage, ReplacePage);

    cbKats = new QComboBox(this);
    cbKats->setObjectName(QStringLiteral("cbKats"));
    // The category list's first entry gives way to "Alle Kategorien".
    QStringList categories = categoryPaths;
    if (!categories.isEmpty())
        categories.removeFirst();
    categories.prepend(NoteSearchTexts::AllCategories);
    cbKats->addItems(categories);
    cbKats->setCurrentIndex(0);

    cbFields = new QComboBox(this);
    cbFields->setObjectName(QStringLiteral("cbFields"));
    cbFields->addItems(NoteSearch::SearchFieldChoices());
    // findText returns -1 for an unknown or empty preset field, so the first choice is used
    // instead.
    cbFields->setCurrentIndex(std::max(0, cbFields->findText(presets.field)));

    // The search itself looks at neither of the first two; they are offered as they always were.
    auto *cbUplowCheck = checkBox("cbUplowCheck", QStringLiteral("Groß-/Kleinschreibung beachten"), this);
    auto *cbWordCheck = checkBox("cbWordCheck", QStringLiteral("Nur ganze Wörter suchen"), this);
    cbSearchAlsoPW =
        checkBox("cbSearchAlsoPW", QStringLiteral("Auch durch Paßwort geschützte Notizen"), this);
    // clicked fires only for user clicks, not for setChecked. Unchecking after a failed check
    // therefore does not run the handler again.
    connect(cbSearchAlsoPW, &QCheckBox::clicked, this, &Tf_Find::cbSearchAlsoPWClick);

    auto *hint = new QLabel(Hint, this);
    hint->setObjectName(QStringLiteral("lbHint"));
    hint->setWordWrap(true);
    hint->setAutoFillBackground(true);
    QPalette navyOnWhite = hint->palette();
    navyOnWhite.setColor(QPalette::Window, Qt::white);
    // Navy text, RGB 0/0/128, on the white background that setAutoFillBackground lets the label
    // paint.
    navyOnWhite.setColor(QPalette::WindowText, QColor(0, 0, 128));
    hint->setPalette(navyOnWhite);

    auto *bnOK = new QPushButton(Texts::ButtonOkAccel, this);
    bnOK->setObjectName(QStringLiteral("bnOK"));
    bnOK->setDefault(true);
    auto *bnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    // Help has no page of its own.
    auto *bnHelp = new QPushButton(QStringLiteral("&Hilfe"), this);
    bnHelp->setObjectName(QStringLiteral("bnHelp"));
    connect(bnOK, &QPushButton::clicked, this, &Tf_Find::bnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *choices = new QFormLayout;
    choices->addRow(QStringLiteral("Kategorie:"), cbKats);
    choices->addRow(QStringLiteral("Feld:"), cbFields);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nb1);
    layout->addLayout(choices);
    layout->addWidget(cbUplowCheck);
    layout->addWidget(cbWordCheck);
    layout->addWidget(cbSearchAlsoPW);
    layout->addWidget(hint);
    layout->addLayout(ButtonRow({bnOK, bnCancel, bnHelp}));
    setMinimumWidth(440);
    ApplyStandardFont(this);
    txtFind->setFocus();
}

// Writes the lists of txtFind and txtReplace. txtFind1 shares txtFind's text but not its order, so
// its list is not stored. After a cancel, the lists are stored in the order they were read.
Tf_Find::~Tf_Find()
{
    // A history that could not be stored is only missing next time.
    (void)NoteSearchHistory::write(m_settings, NoteSearchHistory::FindSection, items(txtFind));
    (void)NoteSearchHistory::write(m_settings, NoteSearchHistory::ReplaceSection, items(txtReplace));
}

SearchRequest Tf_Find::request() const
{
    SearchRequest request;
    // txtFind alone is enough, because the connections keep it equal to the replace page's search
    // box.
    request.text = txtFind->currentText();
    request.replacement = txtReplace->currentText();
    request.category = cbKats->currentText();
    request.field = cbFields->currentText();
    request.alsoProtected = cbSearchAlsoPW->isChecked();
    return request;
}

bool Tf_Find::replaces() const
{
    // Index 1 is the "Ersetzen" tab, the only other page.
    return nb1->currentIndex() != 0;
}

void Tf_Find::bnOKClick()
{
    promote(txtFind);
    promote(txtReplace);
    accept();
}

void Tf_Find::cbSearchAlsoPWClick(bool checked)
{
    // A failed or refused password check unchecks the box again, so protected notes are searched
    // only after a passed check.
    if (checked && !m_checkPassword())
        cbSearchAlsoPW->setChecked(false);
}
