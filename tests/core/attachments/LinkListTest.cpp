#include "LinkTestSupport.h"
#include "attachments/LinkList.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A link as "path", "path^date" or "path^date^rest", the form the table expects it read as.
QString shown(const LinkEntry &link)
{
    QString text = link.path;
    if (link.date)
        text += u'^' + *link.date;
    return text + QString(link.rest).replace(QChar(0x03), u'^');
}

struct FieldCase
{
    const char *field;
    QStringList links;
    bool comesBackUnchanged;
};

TEST(LinkListTest, ReadsEachLinkAndWritesBackWhatItRead)
{
    const FieldCase cases[] = {
        {"", {}, true},
        {"/home/anna/Brief.pdf^07.03.2024", {"/home/anna/Brief.pdf^07.03.2024"}, true},
        {"/a b/ä.odt^01.01.2020|/x^02.02.2021|/x^02.02.2021",
         {"/a b/ä.odt^01.01.2020", "/x^02.02.2021", "/x^02.02.2021"},
         true},
        // Picture links: a bare path, or further fields that are carried along.
        {"/bilder/1.jpg|/bilder/2.png^^alt^", {"/bilder/1.jpg", "/bilder/2.png^^alt^"}, true},
        // A link without a date field differs from one whose date is empty.
        {"/a^|/b", {"/a^", "/b"}, true},
        // An empty link in the middle stays a link.
        {"/a||/b", {"/a", "", "/b"}, true},
        {"^07.03.2024", {"^07.03.2024"}, true},
        // A separator after the last link ends it.
        {"/a^01.01.2020|", {"/a^01.01.2020"}, false},
        {"|", {""}, false},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.field);
        const LinkList list = LinkList::fromField(stored(c.field));
        QStringList links;
        for (const LinkEntry &link : list.links)
            links << shown(link);
        EXPECT_EQ(links, c.links);
        EXPECT_EQ(list.toField() == stored(c.field), c.comesBackUnchanged) << list.toField().toStdString();
    }
}

TEST(LinkListTest, AFileLinkSplitsIntoPathAndDate)
{
    const LinkList list = LinkList::fromField(stored("/home/anna/Rechnung 3.pdf^24.12.2023"));
    ASSERT_EQ(list.links.size(), 1u);
    EXPECT_EQ(list.links[0].path, "/home/anna/Rechnung 3.pdf");
    EXPECT_EQ(list.links[0].date, "24.12.2023");
    EXPECT_EQ(list.links[0].rest, "");
}

} // namespace
