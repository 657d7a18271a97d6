#pragma once
// The file each loaded point came from, for the commands that name it.

#include <string>
#include <vector>

namespace vistel::cli {

// Entry i (1..NUMBEROFFILES) names point i's file: for micro files its own,
// for packed micro files the one whose point count covers it, in the order
// they were read. Entry 0 is empty.
std::vector<std::string> point_files();

} // namespace vistel::cli
