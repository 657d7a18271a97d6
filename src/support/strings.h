#pragma once
// Dynamic 8-bit texts with 1-based positions, and the small operations the
// system performs on them.

#include <cstdint>
#include <string>

namespace vistel {

int32_t STRLEN(const std::string& ST);
void SETSTRLEN(std::string& ST, int32_t LL);
void STRDELETE(std::string& ST, int32_t LL, int32_t ANTAL);
std::string STRLTRIM(const std::string& ST);
std::string STRRTRIM(const std::string& ST);
void STRINSERT(const std::string& ST, std::string& VALU, int32_t DPOS);
void STRAPPEND(std::string& ST, const std::string& STE);
void STRREAD(const std::string& ST, int32_t START, int32_t STOP, int32_t& VALU);
void STRREADD(const std::string& ST, int32_t START, int32_t STOP, float& VALU);
void STRWRITE(std::string& ST, int32_t IND, int32_t& OUT, int32_t TA);
// The library's error hook: it returns at once.
void ERR_EXIT(int32_t ERR_M);

} // namespace vistel
