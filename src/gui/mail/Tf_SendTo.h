#pragma once

#include "output/AddressFile.h"
#include "output/MailRecipientLists.h"
#include "output/RecipientGroup.h"

#include <QDialog>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;
struct MailServices;

// The recipient choice: the entries of the address file in a grid, from which rows go to the To,
// CC and BCC lists; saved groups fill the lists too. Yields the three lists when closed with OK.
class Tf_SendTo : public QDialog
{
    Q_OBJECT

public:
    Tf_SendTo(std::vector<RecipientEntry> entries, RecipientGroup chosen, MailServices &services,
              QWidget *parent = nullptr);

    const RecipientGroup &chosen() const { return m_lists.group(); }
    // The list the context menu works on: the one last entered, pressed or right-clicked.
    RecipientKind currentList() const { return m_currentList; }
    void setCurrentList(RecipientKind kind) { m_currentList = kind; }

    void cbGroupSelect(const QString &name);
    void sbSaveGroupClick();
    void Edit1Change(const QString &typed);
    void addSelectedRows(RecipientKind kind);
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    QWidget *buildListColumn();
    void buildMenu();
    void fillGrid();
    void showList(RecipientKind kind, int currentRow = -1);
    void showAllLists();
    void updateCounters();
    void gridRowChanged(int row);
    void popListEditShow();
    QList<int> selectedRows(RecipientKind kind) const;
    int currentRow(RecipientKind kind) const;
    void removeSelected();
    void removeAll();
    void moveSelected(RecipientKind to);
    void shiftCurrent(int direction);
    QListWidget *list(RecipientKind kind) const { return m_listWidgets[std::size_t(kind)]; }

    std::vector<RecipientEntry> m_entries;
    MailRecipientLists m_lists;
    MailServices &m_services;
    RecipientGroupFiles m_groups;
    RecipientKind m_currentList = RecipientKind::To;

    QComboBox *cbGroup;
    QLineEdit *Edit1;
    QTableWidget *sgMails;
    QLabel *pnInfo;
    QLabel *lbAllCount;
    std::array<QListWidget *, 3> m_listWidgets;
    std::array<QLabel *, 3> m_counters;
    QMenu *popListEdit;
    QAction *removeItem;
    std::array<QAction *, 3> m_moveActions;
};
