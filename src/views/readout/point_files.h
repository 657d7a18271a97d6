#pragma once
// The file each viewing point of the loaded set came from.

#include <string>
#include <vector>

namespace vistel {

// Element i (1..NUMBEROFFILES) names point i's file: for micro files its
// own, for packed micro files the one whose point count covers it, in the
// order they were read. Element 0 is empty.
std::vector<std::string> point_files();

} // namespace vistel
