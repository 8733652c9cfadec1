/*
 * Dialog for a filter of up to three conditions, each a field, a comparison and a value, with an
 * "und"/"oder" choice between neighbouring rows and a description. preset fills the controls from
 * a stored filter line parsed by FilterLine::parse; OK composes the rows back into a line with
 * FilterQuery::compose and keeps it in m_line. Reset clears every box, the description and both
 * radio pairs.
 */
#include "Tf_Abfrage.h"

#include "Interaction.h"
#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/Filter.h"
#include "views/FilterQuery.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString Caption = QStringLiteral("Abfrage");

// The list is taken by value, so sorting leaves the caller's list alone; index -1 leaves the box
// blank until something is chosen.
QComboBox *dropDown(const QString &name, QStringList items, bool sorted, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    if (sorted)
        items.sort(Qt::CaseInsensitive);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

QRadioButton *radio(const QString &name, const QString &caption, QButtonGroup *group, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

// findText gives -1 for a text the box lacks, so an unknown value blanks the box instead of
// keeping an earlier choice.
void select(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
}
} // namespace

Tf_Abfrage::Tf_Abfrage(Interaction &ui, QWidget *parent)
    : QDialog(parent), m_ui(ui), txtDescribe(new QLineEdit(this))
{
    setObjectName(QStringLiteral("f_Abfrage"));
    setWindowTitle(Caption);

    auto *filterGroup = new QGroupBox(QStringLiteral("Filter"), this);
    auto *grid = new QGridLayout(filterGroup);
    grid->addWidget(new QLabel(QStringLiteral("Feld"), filterGroup), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Vergleich"), filterGroup), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vergleichen mit"), filterGroup), 0, 2);
    // Each pair gets its own QButtonGroup, making "und" and "oder" exclusive within a pair but not
    // across the two pairs.
    for (std::size_t k = 0; k < m_joiners.size(); ++k) {
        auto *group = new QButtonGroup(this);
        const QString number = QString::number(k + 1);
        m_joiners[k] = {radio(QStringLiteral("Und") + number, QStringLiteral("und"), group, filterGroup),
                        radio(QStringLiteral("Oder") + number, QStringLiteral("oder"), group, filterGroup)};
    }
    int gridRow = 1;
    // Condition rows and joiner rows alternate in the grid: conditions at rows 1, 3 and 5, joiners
    // at rows 2 and 4.
    for (std::size_t k = 0; k < 3; ++k) {
        const QString number = QString::number(k + 1);
        cboFeld[k] = dropDown(QStringLiteral("cboFeld") + number, Filter::FieldNames(), true, filterGroup);
        cboVgl[k] = dropDown(QStringLiteral("cboVgl") + number, Filter::Operators(), false, filterGroup);
        txtVglMit[k] = new QLineEdit(filterGroup);
        txtVglMit[k]->setObjectName(QStringLiteral("txtVglMit") + number);
        grid->addWidget(cboFeld[k], gridRow, 0);
        grid->addWidget(cboVgl[k], gridRow, 1);
        grid->addWidget(txtVglMit[k], gridRow, 2);
        ++gridRow;
        // Only the gaps between the three rows get a joiner, so there is none after the last.
        if (k < 2) {
            auto *joiner = new QHBoxLayout;
            joiner->addWidget(m_joiners[k].und);
            joiner->addWidget(m_joiners[k].oder);
            joiner->addStretch();
            grid->addLayout(joiner, gridRow++, 0, 1, 3);
        }
    }

    auto *describeGroup = new QGroupBox(QStringLiteral("Filterbeschreibung"), this);
    txtDescribe->setObjectName(QStringLiteral("txtDescribe"));
    (new QVBoxLayout(describeGroup))->addWidget(txtDescribe);

    auto *bnOk = new QPushButton(Texts::ButtonOkAccel, this);
    bnOk->setObjectName(QStringLiteral("bnOk"));
    bnOk->setDefault(true);
    auto *bnCancel = new QPushButton(Texts::ButtonCancel, this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    auto *bnReset = new QPushButton(QStringLiteral("&Rücksetzen"), this);
    bnReset->setObjectName(QStringLiteral("bnReset"));
    // Help has no page of its own.
    auto *bnHelp = new QPushButton(QStringLiteral("&Hilfe"), this);
    bnHelp->setObjectName(QStringLiteral("bnHelp"));
    connect(bnOk, &QPushButton::clicked, this, &Tf_Abfrage::bnOkClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bnReset, &QPushButton::clicked, this, &Tf_Abfrage::bnResetClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup);
    layout->addWidget(describeGroup);
    layout->addLayout(ButtonRow({bnOk, bnCancel, bnReset, bnHelp}));
    ApplyStandardFont(this);
    cboFeld[0]->setFocus();
}

void Tf_Abfrage::preset(const QString &line)
{
    // The line is parsed here for the description and again in presetConditions, which can also be
    // called alone to fill the conditions without the name.
    txtDescribe->setText(FilterLine::parse(line).name);
    presetConditions(line);
}

void Tf_Abfrage::presetConditions(const QString &line)
{
    const FilterLine parsed = FilterLine::parse(line);
    // The number of '|'-separated fields decides how many condition rows the line holds.
    const int count = int(line.split(QLatin1Char('|')).size());
    const std::array<QString, 2> joins{parsed.join1, parsed.join2};
    // For k = 1 more than 5 fields are needed, for k = 2 more than 9; a line of 7 fields fills the
    // first two rows and leaves the third as it was.
    for (std::size_t k = 0; k < 3; ++k) {
        // A row exists when the line reaches its joiner field (5 and 9).
        if (k > 0 && count <= int(4 * k + 1))
            break;
        if (k > 0) {
            // A join that is neither And nor Or leaves both radio buttons of the pair as they
            // were.
            if (joins[k - 1] == FilterLine::And)
                m_joiners[k - 1].und->setChecked(true);
            else if (joins[k - 1] == FilterLine::Or)
                m_joiners[k - 1].oder->setChecked(true);
        }
        select(cboFeld[k], parsed.conditions[k].field);
        select(cboVgl[k], parsed.conditions[k].op);
        txtVglMit[k]->setText(parsed.conditions[k].value);
    }
}

void Tf_Abfrage::setDescription(const QString &description)
{
    txtDescribe->setText(description);
}

void Tf_Abfrage::bnOkClick()
{
    FilterQueryRows rows;
    rows.description = txtDescribe->text();
    // All three rows are read, blank ones included; compose decides which of them count.
    for (std::size_t k = 0; k < 3; ++k)
        rows.rows[k] = {cboFeld[k]->currentText(), cboVgl[k]->currentText(), txtVglMit[k]->text()};
    // An unchecked "und" gives false both when "oder" is checked and when neither button is.
    rows.and1 = m_joiners[0].und->isChecked();
    rows.and2 = m_joiners[1].und->isChecked();
    // On success m_line takes the composed line; on an error the message is shown and m_line keeps
    // its former value.
    const Result<QString> line = FilterQuery::compose(rows);
    if (line)
        m_line = *line;
    else
        m_ui.inform(line.error());
    accept();
}

void Tf_Abfrage::bnResetClick()
{
    // Index -1 blanks the boxes, the same empty state the constructor leaves them in.
    for (std::size_t k = 0; k < 3; ++k) {
        cboFeld[k]->setCurrentIndex(-1);
        cboVgl[k]->setCurrentIndex(-1);
        txtVglMit[k]->clear();
    }
    txtDescribe->clear();
    // An exclusive group keeps one button checked; lift that while clearing.
    for (const Joiner &joiner : m_joiners) {
        QButtonGroup *group = joiner.und->group();
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons())
            button->setChecked(false);
        // Exclusivity is restored so that the user can again check only one button of each pair.
        group->setExclusive(true);
    }
}
