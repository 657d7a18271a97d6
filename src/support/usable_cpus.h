#pragma once
// How many processors this process can keep busy at the same time: the
// ones its affinity mask allows (`taskset`), fewer when a control group
// limits its CPU time to a quota (containers), and no more than
// VISTEL_THREADS says. VISTEL_THREADS=1 runs all work on the calling thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vistel {

// Reads the mask, the control groups and the environment at every call.
int usable_cpus();

// The pieces, which the tests call with texts of their own.

// The processors a quota of `cpus` CPU-seconds per second keeps busy: the
// whole ones (a thread more than that waits for the next period), at least 1.
int whole_cpus(double cpus);

// The quota in a cgroup v2 `cpu.max` ("150000 100000" is 1.5 CPUs; "max
// 100000" is none).
std::optional<double> cpu_max_quota(std::string_view text);

// The quota of cgroup v1 `cpu.cfs_quota_us` and `cpu.cfs_period_us` (-1 is
// none).
std::optional<double> cfs_quota(std::string_view quota, std::string_view period);

// The tightest quota on the way from this process's control groups up to
// the root of their hierarchies: `cgroup` is /proc/self/cgroup, `mountinfo`
// /proc/self/mountinfo, `read` gives a file's text or nothing.
using ReadText = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<double> cgroup_cpu_quota(std::string_view cgroup, std::string_view mountinfo,
                                       const ReadText& read);

// A count VISTEL_THREADS gives (a whole number from 1 up), or nothing.
std::optional<int> thread_limit(const char* value);

// The processors allowed, cut to the quota and the limit, at least 1.
int usable_cpus_from(int allowed, std::optional<double> quota, std::optional<int> limit);

} // namespace vistel
