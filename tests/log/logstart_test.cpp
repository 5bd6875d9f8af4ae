// Entry times on the calendar as the report writes them.
#include "log/logstart.h"
#include "log/logreader.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace tarvelon {
namespace {

TEST(IsoTime, WritesTheLocalTimeWithItsOffset)
{
    struct Case {
        QDateTime value;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 15), QTime(9, 44, 3), Qt::OffsetFromUTC, 3600),
         "2026-12-15T09:44:03+01:00"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 999), Qt::UTC), "2026-01-01T00:00:00+00:00"},
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -(9 * 3600 + 1800)),
         "1999-12-31T23:59:59-09:30"},
        {QDateTime(QDate(2030, 6, 7), QTime(5, 6, 7), Qt::OffsetFromUTC, 14 * 3600),
         "2030-06-07T05:06:07+14:00"},
        // Years of other than four digits are written as Qt writes them.
        {QDateTime(QDate(999, 3, 4), QTime(1, 2, 3), Qt::UTC), "0999-03-04T01:02:03+00:00"},
        {QDateTime(QDate(12345, 3, 4), QTime(1, 2, 3), Qt::UTC), "12345-03-04T01:02:03+00:00"},
        {QDateTime(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsoTime(c.value), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(EntryTime, CountsLogTimeFromTheStartInWholeSeconds)
{
    const QDateTime start(QDate(2026, 12, 15), QTime(23, 59, 0), Qt::OffsetFromUTC, -3600);
    // Ten million stamps a day: 115.74 stamps a second; 60 seconds cross midnight.
    EXPECT_EQ(IsoTime(EntryTime(start, 60 * StampsPerDay / 86400)), "2026-12-16T00:00:00-01:00");
    EXPECT_EQ(IsoTime(EntryTime(start, StampsPerDay)), "2026-12-16T23:59:00-01:00");
    EXPECT_FALSE(EntryTime(QDateTime(), 100).isValid());
}

}  // namespace
}  // namespace tarvelon
