// The zone reader's parts that need no zone files: names checked before
// they become paths, the POSIX rule of a zone file's footer, and the
// instants of a wall time around a rule's transitions.
#include <gtest/gtest.h>

#include "Zone.h"

namespace {

TEST(CliZones, NamesThatCouldLeaveTheZoneFolderAreRefused) {
    for (const char* good : {"Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+5", "Etc/GMT-14", "UTC",
                             "America/Port-au-Prince"})
        EXPECT_FALSE(ZoneNameFault(good)) << good;
    // A true result is a fault. Empty parts, dot steps, a leading or trailing slash, backslashes,
    // spaces, line ends and a colon are each tried; zone.tab fails without any step out of the
    // folder.
    for (const char* bad : {"", "/etc/localtime", "../etc/passwd", "Europe/../../etc", "Europe/./Berlin", "Europe//Berlin",
                            "Europe/", "Europe\\Berlin", "Europe/Berlin\n", "a b", "zone.tab", "C:x"})
        EXPECT_TRUE(ZoneNameFault(bad)) << bad;
    // The letters are all acceptable, so only the length can be at fault.
    EXPECT_TRUE(ZoneNameFault(std::string(256, 'a')));
}

TEST(CliZones, PosixRulesAreRead) {
    // POSIX counts offsets westward, so -1 is 3600 seconds east. A daylight name without an offset
    // is one hour ahead, week 5 means the last, and a missing time means 02:00, hence 7200.
    const auto berlin = ParsePosixZoneRule("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->standardOffset, 3600);
    EXPECT_EQ(berlin->daylightOffset, 7200);
    EXPECT_EQ(berlin->start.month, 3);
    EXPECT_EQ(berlin->start.week, 5);
    EXPECT_EQ(berlin->start.time, 7200);
    EXPECT_EQ(berlin->end.time, 3 * 3600);
    const auto lordHowe = ParsePosixZoneRule("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(lordHowe);
    EXPECT_EQ(lordHowe->standardOffset, 37800);
    EXPECT_EQ(lordHowe->daylightOffset, 39600);
    // A transition time may be negative: -1 is 23:00 on the day before.
    const auto godthab = ParsePosixZoneRule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
    ASSERT_TRUE(godthab);
    EXPECT_EQ(godthab->start.time, -3600);
    const auto fixed = ParsePosixZoneRule("<+0545>-5:45");
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(fixed->hasDaylight);
    EXPECT_EQ(fixed->standardOffset, 5 * 3600 + 45 * 60);
    EXPECT_TRUE(ParsePosixZoneRule("EST5EDT,M3.2.0,M11.1.0"));
    // Here an hour of 25 is allowed, as it belongs to a transition time; the same number as an
    // offset, CET-25, is refused below.
    EXPECT_TRUE(ParsePosixZoneRule("XXX3YYY,J60/25,300"));
    for (const char* bad : {"", "CET", "CE-1", "CET-1CEST", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
                            "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,J0,J300",
                            "CET-1CEST,M3.5.0,M10.5.0x", "<+1030-10:30", "CET-25"})
        EXPECT_FALSE(ParsePosixZoneRule(bad)) << bad;
}

TEST(CliZones, WallTimesAroundARulesTransitions) {
    Zone berlin;
    berlin.offsets = {3600};
    berlin.rule = ParsePosixZoneRule("CET-1CEST,M3.5.0,M10.5.0/3");
    // The difference is the zone's offset with its sign turned: noon in July is 10:00 UTC, so
    // -7200. An empty list means the wall time never occurs.
    struct Case {
        int y, mo, d, h, mi;
        std::vector<std::int64_t> utcMinusWall;  // each instant minus the wall time
    } cases[] = {
        {2030, 3, 31, 1, 59, {-3600}},          // the last Sunday of March
        {2030, 3, 31, 2, 0, {}},                // the clocks skip 02:00 to 03:00
        {2030, 3, 31, 2, 59, {}},
        {2030, 3, 31, 3, 0, {-7200}},
        {2030, 10, 27, 1, 59, {-7200}},
        {2030, 10, 27, 2, 0, {-7200, -3600}},   // 02:00 to 03:00 twice
        {2030, 10, 27, 2, 59, {-7200, -3600}},
        {2030, 10, 27, 3, 0, {-3600}},
        {2030, 7, 1, 12, 0, {-7200}},
        {2030, 1, 1, 0, 0, {-3600}},
    };
    for (const Case& c : cases) {
        const std::int64_t wall = WallSeconds(c.y, c.mo, c.d, c.h, c.mi, 0);
        std::vector<std::int64_t> got;
        // Comparing lists also fixes the order, earlier instant first: 02:00 on October 27 is
        // 00:00 UTC in daylight time, then 01:00 UTC in standard time.
        for (const std::int64_t t : InstantsOfWallTime(berlin, wall)) got.push_back(t - wall);
        EXPECT_EQ(got, c.utcMinusWall) << c.mo << "-" << c.d << " " << c.h << ":" << c.mi;
    }
}

}  // namespace
