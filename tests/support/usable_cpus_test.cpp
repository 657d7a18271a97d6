/*
 * Checks how the number of processors the program may use is worked out from the affinity mask,
 * the control groups' quota and a thread limit. Most tests feed literal texts to the separate
 * steps: reading a quota, finding the group's directory through the mount table, taking the
 * tightest quota on the way up, and combining the limits. The last two call usable_cpus() itself,
 * so they alter the real affinity mask or environment and must put it back for whatever runs later
 * in the same process.
 */
#include "support/usable_cpus.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace vistel {
namespace {

TEST(UsableCpus, QuotaTexts) {
    struct Case {
        const char* text;
        std::optional<double> cpus;
        const char* what;
    };
    // The result is the quota divided by its period, so 150000 over 100000 gives 1.5. An empty
    // optional stands both for "max" and for a text that cannot be used, so neither of them limits
    // the count.
    const Case cases[] = {
        {"150000 100000\n", 1.5, "a quota and its period"},
        {"200000 100000", 2.0, "without a line end"},
        {"max 100000\n", std::nullopt, "no quota"},
        {"50000 100000\n", 0.5, "half a processor"},
        {"", std::nullopt, "an empty file"},
        {"100000", std::nullopt, "no period"},
        {"0 100000", std::nullopt, "a zero quota"},
        {"x 100000", std::nullopt, "not a number"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cpu_max_quota(c.text), c.cpus) << c.what;
    // Here the quota and the period come as two separate texts, and -1 is the way to say there is
    // no quota.
    EXPECT_EQ(cfs_quota("300000\n", "100000\n"), 3.0);
    EXPECT_EQ(cfs_quota("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(cfs_quota("", "100000"), std::nullopt);
}

TEST(UsableCpus, CountsAreCutToTheQuotaAndTheLimit) {
    struct Case {
        int allowed;
        std::optional<double> quota;
        std::optional<int> limit;
        int cpus;
        const char* what;
    };
    // The smallest of mask, quota and limit wins. The quota is rounded down, so 1.5 gives 1, and
    // the result never drops below one in these cases: 0.2 would round to 0 but gives 1, as does
    // an empty mask.
    const Case cases[] = {
        {15, std::nullopt, std::nullopt, 15, "nothing limits"},
        {15, 4.0, std::nullopt, 4, "a quota of four"},
        {15, 1.5, std::nullopt, 1, "a second thread would wait for the next period"},
        {15, 0.2, std::nullopt, 1, "at least one"},
        {2, 8.0, std::nullopt, 2, "the mask is tighter than the quota"},
        {15, std::nullopt, 1, 1, "one thread asked for"},
        {4, std::nullopt, 64, 4, "a limit above the mask"},
        {0, std::nullopt, std::nullopt, 1, "no mask at all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(usable_cpus_from(c.allowed, c.quota, c.limit), c.cpus) << c.what;
}

TEST(UsableCpus, TheLimitIsAWholeNumberFromOne) {
    // A null pointer is what getenv returns for a variable that is not set, so it must mean "no
    // limit" just as an unusable text does.
    EXPECT_EQ(thread_limit(nullptr), std::nullopt);
    EXPECT_EQ(thread_limit("1"), 1);
    EXPECT_EQ(thread_limit("12"), 12);
    EXPECT_EQ(thread_limit("0"), std::nullopt);
    EXPECT_EQ(thread_limit("-3"), std::nullopt);
    EXPECT_EQ(thread_limit("4x"), std::nullopt);
    EXPECT_EQ(thread_limit(""), std::nullopt);
}

// The control groups' files as a map from path to text.
ReadText files(std::map<std::string, std::string> texts) {
    // The map is moved into the lambda, so the reader owns its texts and stays usable after this
    // function returns. A path that is not in the map reads as an empty optional, which plays the
    // part of a file that cannot be read.
    return [texts = std::move(texts)](const std::string& path) -> std::optional<std::string> {
        const auto found = texts.find(path);
        if (found == texts.end())
            return std::nullopt;
        return found->second;
    };
}

const char* const kV1Mounts =
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";

const char* const kV2Mounts = "30 24 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";

// In the first case the job itself has -1, so its parent's 250000 over 100000 decides and gives
// 2.5. In the second the levels give 8, 3 and no quota, and the smallest, 3, counts even though it
// is not the group's own.
TEST(UsableCpus, TheTightestQuotaOnTheWayUpCounts) {
    // A v1 group with a quota on its parent only.
    EXPECT_EQ(
        cgroup_cpu_quota("4:memory:/box/job\n3:cpu,cpuacct:/box/job\n", kV1Mounts,
                         files({{"/sys/fs/cgroup/cpu,cpuacct/box/job/cpu.cfs_quota_us", "-1"},
                                {"/sys/fs/cgroup/cpu,cpuacct/box/job/cpu.cfs_period_us", "100000"},
                                {"/sys/fs/cgroup/cpu,cpuacct/box/cpu.cfs_quota_us", "250000"},
                                {"/sys/fs/cgroup/cpu,cpuacct/box/cpu.cfs_period_us", "100000"}})),
        2.5);
    // v2: the group's own quota is looser than its parent's.
    EXPECT_EQ(cgroup_cpu_quota("0::/a/b\n", kV2Mounts,
                               files({{"/sys/fs/cgroup/a/b/cpu.max", "800000 100000\n"},
                                      {"/sys/fs/cgroup/a/cpu.max", "300000 100000\n"},
                                      {"/sys/fs/cgroup/cpu.max", "max 100000\n"}})),
              3.0);
    // No quota anywhere, and no cpu controller at all.
    EXPECT_EQ(cgroup_cpu_quota("0::/a\n", kV2Mounts,
                               files({{"/sys/fs/cgroup/a/cpu.max", "max 100000\n"}})),
              std::nullopt);
    // The mount table does have a cpu hierarchy, but the process is listed only under memory, so
    // there is no cpu group to look up.
    EXPECT_EQ(cgroup_cpu_quota("4:memory:/box\n", kV1Mounts, files({})), std::nullopt);
}

// In a container the hierarchy is often mounted at the container's own
// group, which /proc/self/cgroup names from the hierarchy's root.
TEST(UsableCpus, AMountOfAGroupBelowTheRootIsFollowedFromItsRoot) {
    // The mount's root, /docker/abc, has to be taken off the group's path before the rest is added
    // to the mount point. So /docker/abc/inner is looked up in /sys/fs/cgroup/inner, not in
    // /sys/fs/cgroup/docker/abc/inner.
    const char* const mounts =
        "30 24 0:26 /docker/abc /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";
    EXPECT_EQ(cgroup_cpu_quota("0::/docker/abc\n", mounts,
                               files({{"/sys/fs/cgroup/cpu.max", "200000 100000\n"}})),
              2.0);
    EXPECT_EQ(cgroup_cpu_quota("0::/docker/abc/inner\n", mounts,
                               files({{"/sys/fs/cgroup/inner/cpu.max", "100000 100000\n"},
                                      {"/sys/fs/cgroup/cpu.max", "200000 100000\n"}})),
              1.0);
}

TEST(UsableCpus, FollowTheAffinityMask) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    int first = 0;
    // Processor 0 may be outside the mask the test was started with, so the test picks the first
    // one that is allowed.
    while (!CPU_ISSET(first, &saved))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int cpus = usable_cpus();
    // The saved mask goes back before the count is compared, so the narrowed mask does not outlast
    // the one call it is meant for.
    ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
    EXPECT_EQ(cpus, 1);
    EXPECT_GE(usable_cpus(), 1);
}

TEST(UsableCpus, VistelThreadsLimitsTheCount) {
    const char* const before = std::getenv("VISTEL_THREADS");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. The
    // optional also keeps an unset variable apart from an empty one, so that the end of the test
    // can unset it again.
    const std::optional<std::string> saved =
        before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("VISTEL_THREADS", "1", 1);
    EXPECT_EQ(usable_cpus(), 1);
    if (saved)
        setenv("VISTEL_THREADS", saved->c_str(), 1);
    else
        unsetenv("VISTEL_THREADS");
}

} // namespace
} // namespace vistel
