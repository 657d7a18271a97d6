/*
 * Works out how many CPUs the process can use: the smallest of its affinity mask, its cgroup CPU
 * quota and the VISTEL_THREADS limit, but at least 1. usable_cpus gathers these inputs and
 * usable_cpus_from combines them. For the quota, the process's groups are matched with the cgroup
 * mounts, and each match is walked from the group up to its mount point. An empty quota or limit
 * means no restriction, so unreadable or malformed input drops that restriction instead of
 * failing.
 */
#include "support/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace vistel {

namespace {

// The whole text must be a number once trailing newlines and spaces are gone; the "max" of an
// unlimited cpu.max therefore gives nothing.
std::optional<double> number(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A v1 quota of -1 means unlimited, so values of 0 or less give no quota; 150000 over 100000 gives
// 1.5 CPUs.
std::optional<double> quota_over_period(std::optional<double> quota, std::optional<double> period) {
    if (!quota || !period || *quota <= 0.0 || *period <= 0.0)
        return std::nullopt;
    return *quota / *period;
}

// Empty fields are kept, which the "0::/path" form of a cgroup line relies on. The parts are views
// into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// Compares whole items, so "cpu" does not match "cpuset" or "cpuacct".
bool lists(std::string_view comma_list, std::string_view item) {
    const std::vector<std::string_view> items = split(comma_list, ',');
    return std::find(items.begin(), items.end(), item) != items.end();
}

// One mount of a cgroup hierarchy: where it is mounted, which group of the
// hierarchy is its root, and whether it is the unified (v2) one or a v1 one
// with the cpu controller.
struct CgroupMount {
    std::string point;
    std::string root;
    bool unified = false;
};

std::vector<CgroupMount> cgroup_mounts(std::string_view mountinfo) {
    std::vector<CgroupMount> mounts;
    for (const std::string_view line : split(mountinfo, '\n')) {
        // A varying number of optional fields stands before the dash, so the fields after it can
        // only be counted from there.
        const std::size_t dash = line.find(" - ");
        if (dash == std::string_view::npos)
            continue;
        const std::vector<std::string_view> before = split(line.substr(0, dash), ' ');
        const std::vector<std::string_view> after = split(line.substr(dash + 3), ' ');
        if (before.size() < 5 || after.size() < 3)
            continue;
        const bool unified = after[0] == "cgroup2";
        // A v1 mount names its controllers in the super options, the third field after the dash.
        if (unified || (after[0] == "cgroup" && lists(after[2], "cpu")))
            mounts.push_back({std::string(before[4]), std::string(before[3]), unified});
    }
    return mounts;
}

// The tightest quota in `dir` and its parents up to `top`.
std::optional<double> quota_up_to(std::string dir, const std::string& top, bool unified,
                                  const ReadText& read) {
    std::optional<double> tightest;
    for (;;) {
        std::optional<double> here;
        if (unified) {
            if (const auto text = read(dir + "/cpu.max"))
                here = cpu_max_quota(*text);
        } else {
            const auto quota = read(dir + "/cpu.cfs_quota_us");
            const auto period = read(dir + "/cpu.cfs_period_us");
            if (quota && period)
                here = cfs_quota(*quota, *period);
        }
        if (here && (!tightest || *here < *tightest))
            tightest = here;
        if (dir.size() <= top.size())
            return tightest;
        // Cuts the last path component but never goes above `top`: with top /sys/fs/cgroup,
        // /sys/fs/cgroup/a/b is followed by /sys/fs/cgroup/a, then by top itself, where the loop
        // ends.
        dir.resize(std::max(dir.rfind('/'), top.size()));
    }
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int allowed_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

int whole_cpus(double cpus) {
    // Rounds down, but at least to 1: 2.5 gives 2 and 0.5 gives 1. The small addition keeps a
    // quotient just under a whole number from losing a CPU.
    return std::max(1, static_cast<int>(std::floor(cpus + 1e-9)));
}

std::optional<double> cpu_max_quota(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, ' ');
    if (fields.size() != 2)
        return std::nullopt;
    return quota_over_period(number(fields[0]), number(fields[1]));
}

std::optional<double> cfs_quota(std::string_view quota, std::string_view period) {
    return quota_over_period(number(quota), number(period));
}

std::optional<double> cgroup_cpu_quota(std::string_view cgroup, std::string_view mountinfo,
                                       const ReadText& read) {
    const std::vector<CgroupMount> mounts = cgroup_mounts(mountinfo);
    std::optional<double> tightest;
    for (const std::string_view line : split(cgroup, '\n')) {
        const std::vector<std::string_view> fields = split(line, ':');
        if (fields.size() < 3)
            continue;
        // The v2 hierarchy is the line with id 0 and no controllers.
        const bool unified = fields[0] == "0" && fields[1].empty();
        if (!unified && !lists(fields[1], "cpu"))
            continue;
        // Cut from the line rather than taken from fields[2], since the path may itself contain
        // colons; the 2 counts the separators before it.
        std::string path(line.substr(fields[0].size() + fields[1].size() + 2));
        for (const CgroupMount& mount : mounts) {
            if (mount.unified != unified)
                continue;
            std::string relative = path;
            // The group path is made relative to the mounted group: root /a and path /a/b leave
            // /b. A root of "/" is skipped, as erasing it would take the path's leading slash.
            if (mount.root != "/" && relative.starts_with(mount.root))
                relative.erase(0, mount.root.size());
            // Leaves the mount point without a trailing slash, so its directory is read once, not
            // twice.
            if (relative == "/")
                relative.clear();
            const auto here = quota_up_to(mount.point + relative, mount.point, unified, read);
            if (here && (!tightest || *here < *tightest))
                tightest = here;
        }
    }
    return tightest;
}

std::optional<int> thread_limit(const char* value) {
    if (value == nullptr)
        return std::nullopt;
    const std::string_view text(value);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Trailing characters, overflow and counts below 1 all mean no limit: "4" gives 4, "4x" and
    // "0" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return count;
}

// Quota and limit can only lower the count: 8 allowed, a quota of 2.5 and a limit of 4 give 2.
int usable_cpus_from(int allowed, std::optional<double> quota, std::optional<int> limit) {
    int cpus = std::max(1, allowed);
    if (quota)
        cpus = std::min(cpus, whole_cpus(*quota));
    if (limit)
        cpus = std::min(cpus, *limit);
    return cpus;
}

int usable_cpus() {
    const auto cgroup = read_file("/proc/self/cgroup");
    const auto mountinfo = read_file("/proc/self/mountinfo");
    std::optional<double> quota;
    if (cgroup && mountinfo)
        quota = cgroup_cpu_quota(*cgroup, *mountinfo, read_file);
    return usable_cpus_from(allowed_cpus(), quota, thread_limit(std::getenv("VISTEL_THREADS")));
}

} // namespace vistel
