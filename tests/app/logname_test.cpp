// Placeholders in the log's file name: one file per pupil, machine and session on a shared folder.
#include "app/logname.h"
#include "platform/account.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Expands the placeholders in a log file name and checks what a login name may bring into it.
// Fixed fields make these results exact; only the last test asks the real system for its account
// and host name.
TEST(LogNameTest, PlaceholdersAreFilledAndNothingElseChanges)
{
    // 2025-12-09 09:30:05
    const LogNameFields fields{QStringLiteral("ann"), QStringLiteral("pc12"), 46000.0 + (9 * 3600 + 30 * 60 + 5) / 86400.0};
    // Placeholders match in either case and may repeat. Unknown, empty or unclosed ones stay as
    // they were typed.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"logfile.txt", "logfile.txt"},
        {"", ""},
        {"{user}-{host}-{date}-{time}.txt", "ann-pc12-2025-12-09-093005.txt"},
        {"class {USER} {Date}.txt", "class ann 2025-12-09.txt"},
        {"{user}{user}.txt", "annann.txt"},
        {"{teacher}-{user}.txt", "{teacher}-ann.txt"},
        {"{user.txt", "{user.txt"},
        {"{}.txt", "{}.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandLogFileName(QString::fromUtf8(c.name), fields), QString::fromUtf8(c.expected));
    }
}

// A login or host name can never add a folder, climb out of one or hide the file.
TEST(LogNameTest, NamesFromTheSystemStayOneVisibleFileName)
{
    // Slashes, backslashes and a leading dot become underscores, while other dots and letters such
    // as ü stay. In "../../etc" the first dot and both slashes are replaced, giving "_._.._etc".
    const struct {
        const char* user;
        const char* expected;
    } cases[] = {
        {"anna.müller", "anna.müller"},
        {"../../etc", "_._.._etc"},
        {"a/b\\c", "a_b_c"},
        {".hidden", "_hidden"},
        {"", "unknown"},
        {"DOMAIN\\ann", "DOMAIN_ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const LogNameFields fields{QString::fromUtf8(c.user), QStringLiteral("pc"), 46000.0};
        EXPECT_EQ(ExpandLogFileName(QStringLiteral("{user}.txt"), fields), QString::fromUtf8(c.expected) + ".txt");
    }
}

TEST(LogNameTest, TheAccountAndMachineAreKnown)
{
    EXPECT_FALSE(LoginName().isEmpty());
    EXPECT_FALSE(ShortHostName().isEmpty());
    // A dot would mean that the domain part of the host name was still there.
    EXPECT_FALSE(ShortHostName().contains(QLatin1Char('.')));
}
