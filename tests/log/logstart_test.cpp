// Starts read back as every locale the program runs in writes them, and entry times on the
// calendar as the report writes them.
#include "log/logstart.h"
#include "log/logreader.h"
#include "printers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

// A "Start: " text as the program writes it in locale with the zone shown as zone.
QString StartText(const QLocale& locale, const QDateTime& when, const QString& zone)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.replace(QRegularExpression(QStringLiteral("\\bt\\b")),
                   QLatin1Char('\'') + zone + QLatin1Char('\''));
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.time(), format);
}

TEST(ParseStartText, ReadsEveryZoneThatSchoolsUse)
{
    const char* locales[] = {"C", "en_GB", "en_US", "de_DE", "fr_FR", "es_ES", "nl_NL", "en_AU", "ja_JP"};
    struct Zone {
        const char* name;
        int winter;  // offset on 15 December, in minutes
        int summer;  // on 16 May
    } zones[] = {
        {"UTC", 0, 0},           {"GMT", 0, 0},           {"Z", 0, 0},
        {"CET", 60, 60},         {"CEST", 120, 120},      {"MEZ", 60, 60},
        {"MESZ", 120, 120},      {"WET", 0, 0},           {"WEST", 60, 60},
        {"BST", 60, 60},         {"EET", 120, 120},       {"EEST", 180, 180},
        {"EST", -300, -300},     {"EDT", -240, -240},     {"CST", -360, -360},
        {"CDT", -300, -300},     {"MST", -420, -420},     {"MDT", -360, -360},
        {"PST", -480, -480},     {"PDT", -420, -420},     {"AEDT", 660, 660},
        {"ACST", 570, 570},      {"JST", 540, 540},       {"+01:00", 60, 60},
        {"-05:30", -330, -330},  {"UTC+1", 60, 60},       {"GMT+01:00", 60, 60},
        {"UTC-3", -180, -180},   {"Europe/Berlin", 60, 120},
        {"Europe/London", 0, 60}, {"America/Los_Angeles", -480, -420},
    };
    // Morning and evening (12-hour clocks), noon and just after midnight, on days past the
    // 12th, which no locale reads as a month.
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 12, 15), QTime(9, 44, 3)),
        QDateTime(QDate(2026, 12, 15), QTime(21, 5, 59)),
        QDateTime(QDate(2026, 5, 16), QTime(12, 0, 0)),
        QDateTime(QDate(2026, 5, 16), QTime(0, 30, 0)),
    };
    for (const char* name : locales) {
        const QLocale locale(QString::fromLatin1(name));
        for (const Zone& zone : zones) {
            for (const QDateTime& moment : moments) {
                const QString text =
                    StartText(locale, moment, QString::fromLatin1(zone.name));
                const int minutes = moment.date().month() == 12 ? zone.winter : zone.summer;
                const QDateTime read = ParseStartText(text, {}, &locale);
                ASSERT_TRUE(read.isValid()) << name << ": " << text.toStdString();
                EXPECT_EQ(read.date(), moment.date()) << name << ": " << text.toStdString();
                EXPECT_EQ(read.time(), moment.time()) << name << ": " << text.toStdString();
                EXPECT_EQ(read.offsetFromUtc(), minutes * 60) << name << ": " << text.toStdString();
            }
        }
    }
}

// Every locale of the system's locale data, its start written as the program writes it (the
// short date, ", " and the long time with the system's zone): it reads back as the same
// moment, or it is refused, never read as another date. A day that could be a month, or a
// two-digit year that could be a day, is refused where another locale writes the same text for
// another day, whatever the clock (en_AU writes 12-hour times with the day first); with the
// locale named, every start reads back.
TEST(ReadStart, EveryLocaleReadsBackAsTheSameMomentOrIsRefused)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime moments[] = {
        QDateTime(QDate(2027, 1, 15), QTime(10, 26, 11), zone),
        QDateTime(QDate(2026, 12, 28), QTime(22, 5, 9), zone),
        QDateTime(QDate(2027, 5, 1), QTime(0, 30, 0), zone),
        QDateTime(QDate(2027, 1, 5), QTime(12, 0, 0), zone),
    };
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    int read = 0, refused = 0;
    for (const QDateTime& moment : moments) {
        for (const QLocale& locale : locales) {
            // The program writes the moment it starts at: the time with that moment's zone.
            const QString text = locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
                                 locale.toString(moment, locale.timeFormat(QLocale::LongFormat));
            const std::string what = locale.name().toStdString() + ": " + text.toStdString();
            const StartReading reading = ReadStart(text, zone);
            // Qt reads no dates back in digits beyond the 16-bit range (Adlam, Chakma): those
            // are refused as unreadable.
            if (locale.zeroDigit().size() > 1) {
                EXPECT_FALSE(reading.start.isValid() && reading.start != moment) << what;
                continue;
            }
            if (reading.problem == StartProblem::None) {
                EXPECT_EQ(reading.start.toSecsSinceEpoch(), moment.toSecsSinceEpoch()) << what;
                EXPECT_EQ(reading.start.date(), moment.date()) << what;
                ++read;
            } else {
                EXPECT_FALSE(reading.start.isValid()) << what;
                EXPECT_EQ(int(reading.problem), int(StartProblem::TwoWays)) << what;
                EXPECT_TRUE(reading.dates.contains(moment.date())) << what;
                ++refused;
            }
            const StartReading named = ReadStart(text, zone, &locale);
            EXPECT_EQ(int(named.problem), int(StartProblem::None)) << what;
            EXPECT_EQ(named.start.toSecsSinceEpoch(), moment.toSecsSinceEpoch()) << what;
        }
    }
    EXPECT_GT(read, refused);
    EXPECT_GT(refused, 0);
    // Forms that were not read at all before, and one that was read wrongly.
    const QDate fifteenth(2027, 1, 15);
    for (const char* name : {"pl_PL", "tr_TR", "ja_JP", "ar_EG", "fa_IR", "hu_HU", "zh_TW", "fr_CA"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString text = locale.toString(fifteenth, QLocale::ShortFormat) + QStringLiteral(", ") +
                             locale.toString(QTime(10, 26, 11), QLocale::LongFormat);
        EXPECT_EQ(ReadStart(text, zone).start.date(), fifteenth) << name << ": " << text.toStdString();
    }
    const StartReading australian = ReadStart(QStringLiteral("5/1/27, 10:26:11 AM AEDT"), zone);
    EXPECT_EQ(int(australian.problem), int(StartProblem::TwoWays));
    EXPECT_EQ(australian.dates, (QList<QDate>{QDate(2027, 1, 5), QDate(2027, 5, 1)}));
    const QLocale au(QStringLiteral("en_AU"));
    EXPECT_EQ(IsoTime(ParseStartText(QStringLiteral("5/1/27, 10:26:11 AM AEDT"), zone, &au)),
              "2027-01-05T10:26:11+11:00");
}

TEST(ParseStartText, LeavesWhatItCannotReadExactlyUnreadUnlessGivenAZone)
{
    const QTimeZone berlin("Europe/Berlin");
    struct Case {
        const char* text;
        StartProblem problem;
        const char* inBerlin;  // with Europe/Berlin for a start without a zone it reads
    } cases[] = {
        {"15/12/2026, 09:00:00", StartProblem::NoZone, "2026-12-15T09:00:00+01:00"},
        {"15.12.26, 09:44:03", StartProblem::NoZone, "2026-12-15T09:44:03+01:00"},
        {"6 May 2026, 09:00:00", StartProblem::NoZone, "2026-05-06T09:00:00+02:00"},
        {"15.12.26, 09:44:03 XYZ", StartProblem::UnknownZone, "2026-12-15T09:44:03+01:00"},
        // Names several zones around the world.
        {"15/12/2026, 09:00:00 IST", StartProblem::UnknownZone, "2026-12-15T09:00:00+01:00"},
        {"15/12/2026, 09:00:00 Mitteleuropäische Zeit", StartProblem::UnknownZone,
         "2026-12-15T09:00:00+01:00"},
        {"15/12/2026, 09:00:00 Mars/Olympus", StartProblem::UnknownZone,
         "2026-12-15T09:00:00+01:00"},
        // A zone given in the text wins over the one the researcher gives.
        {"15.12.26, 09:44:03 UTC", StartProblem::None, "2026-12-15T09:44:03+00:00"},
        {"x", StartProblem::Unreadable, ""},
        {"", StartProblem::Unreadable, ""},
        {"15/12/2026 09:00:00 UTC", StartProblem::Unreadable, ""},
        {"31/31/2026, 09:00:00 UTC", StartProblem::Unreadable, ""},
        {"15/12/2026, 25:00:00 UTC", StartProblem::Unreadable, ""},
        {"12/15/26, 13:00:00 PM PST", StartProblem::Unreadable, ""},
        // Day and month either way round: the zone given changes nothing.
        {"5/1/27, 10:26:11 AM AEDT", StartProblem::TwoWays, ""},
        {"5/1/27, 10:26:11 AM", StartProblem::TwoWays, ""},
        {"yesterday, 09:00:00 UTC", StartProblem::Unreadable, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const StartReading alone = ReadStart(text);
        EXPECT_EQ(int(alone.problem), int(c.problem)) << c.text;
        EXPECT_EQ(alone.start.isValid(), c.problem == StartProblem::None) << c.text;
        EXPECT_EQ(IsoTime(ParseStartText(text, berlin)), QString::fromUtf8(c.inBerlin)) << c.text;
    }
    // An offset given alone is kept as it is, whatever the date.
    EXPECT_EQ(IsoTime(ParseStartText(QStringLiteral("15/12/2026, 09:00:00"),
                                     ZoneFromText(QStringLiteral("-03:30")))),
              "2026-12-15T09:00:00-03:30");
}

TEST(ZoneFromText, TakesIanaNamesUtcAndOffsetsOnly)
{
    struct Case {
        const char* text;
        int offset;  // seconds on 15 December 2026; -1 for an invalid zone
    } cases[] = {
        {"Europe/Berlin", 3600}, {"America/New_York", -18000}, {"UTC", 0},
        {"GMT", 0},              {"+01:00", 3600},             {"-0530", -19800},
        {"UTC+1", 3600},         {"GMT+01:00", 3600},          {"Mars/Olympus", -1},
        {"CET", -1},             {"", -1},                     {"+25:00", -1},
        {"tomorrow", -1},
    };
    const QDateTime when(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    for (const Case& c : cases) {
        const QTimeZone zone = ZoneFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(zone.isValid(), c.offset != -1) << c.text;
        if (zone.isValid()) {
            EXPECT_EQ(zone.offsetFromUtc(when), c.offset) << c.text;
        }
    }
}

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

TEST(IsoEntryTime, WritesWhatIsoTimeOfEntryTimeWritesAndUtcEntryTimeWhatQtWritesInUtc)
{
    const QDateTime starts[] = {
        QDateTime(QDate(2026, 12, 15), QTime(23, 59, 0), Qt::OffsetFromUTC, -3600),
        QDateTime(QDate(2028, 2, 28), QTime(23, 0, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800),
        QDateTime(QDate(1999, 12, 31), QTime(12, 0, 0), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -(9 * 3600 + 1800)),
        QDateTime(QDate(2100, 2, 28), QTime(22, 30, 0), Qt::OffsetFromUTC, 14 * 3600),
        // Years of other than four digits take Qt's writing.
        QDateTime(QDate(9999, 12, 31), QTime(23, 0, 0), Qt::UTC),
        QDateTime(QDate(999, 12, 31), QTime(23, 0, 0), Qt::UTC),
        // Part of a second before and after 1970, and a start in the machine's own zone.
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC),
        QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0, 999), Qt::OffsetFromUTC, 3600),
        QDateTime(QDate(2026, 3, 29), QTime(1, 30, 0), Qt::LocalTime),
        QDateTime(),
    };
    // Within a second, across midnight, across a leap day, a day and a half on.
    const std::int64_t times[] = {0, 57, 58, 115, 60 * StampsPerDay / 86400, StampsPerDay / 24 * 2,
                                  StampsPerDay + StampsPerDay / 2, 3 * StampsPerDay - 1};
    for (const QDateTime& start : starts) {
        for (const std::int64_t time : times) {
            EXPECT_EQ(IsoEntryTime(start, time), IsoTime(EntryTime(start, time)))
                << start.toString(Qt::ISODate).toStdString() << " + " << time;
            EXPECT_EQ(UtcEntryTime(start, time),
                      EntryTime(start, time).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                << start.toString(Qt::ISODate).toStdString() << " + " << time;
        }
    }
    EXPECT_EQ(IsoEntryTime(starts[1], StampsPerDay / 24 * 2), "2028-02-29T01:00:00+05:30");
    EXPECT_EQ(UtcEntryTime(starts[1], StampsPerDay / 24 * 2), "2028-02-28 19:30:00");
}

}  // namespace
}  // namespace tarvelon
