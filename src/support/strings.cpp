#include "support/strings.h"

#include <algorithm>
#include <cstddef>

#include "support/decimal_parse.h"

namespace vistel {

namespace {

// The substring of COUNT characters from 1-based position START, shorter
// when the text ends first; a start below 1 counts as 1.
std::string_view substring(const std::string& st, int32_t start, int32_t count) {
    const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
    if (from >= st.size() || count <= 0)
        return {};
    return std::string_view(st).substr(from, static_cast<std::size_t>(count));
}

} // namespace

int32_t STRLEN(const std::string& ST) {
    return static_cast<int32_t>(ST.size());
}

void SETSTRLEN(std::string& ST, int32_t LL) {
    if (LL < STRLEN(ST))
        ST.resize(static_cast<std::size_t>(std::max(LL, 0)));
}

void STRDELETE(std::string& ST, int32_t LL, int32_t ANTAL) {
    if (LL < 1 || LL > STRLEN(ST) || ANTAL <= 0)
        return;
    ST.erase(static_cast<std::size_t>(LL) - 1, static_cast<std::size_t>(ANTAL));
}

// Only the space character is trimmed; tabs belong to the text.
std::string STRLTRIM(const std::string& ST) {
    const std::size_t first = ST.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : ST.substr(first);
}

std::string STRRTRIM(const std::string& ST) {
    const std::size_t last = ST.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : ST.substr(0, last + 1);
}

void STRINSERT(const std::string& ST, std::string& VALU, int32_t DPOS) {
    const std::size_t at = DPOS < 1 ? 0 : static_cast<std::size_t>(DPOS) - 1;
    VALU.insert(std::min(at, VALU.size()), ST);
}

void STRAPPEND(std::string& ST, const std::string& STE) {
    ST += STE;
}

void STRREAD(const std::string& ST, int32_t START, int32_t STOP, int32_t& VALU) {
    if (!parse_int32(substring(ST, START, STOP), VALU)) {
        VALU = 0;
        ERR_EXIT(19);
    }
}

void STRREADD(const std::string& ST, int32_t START, int32_t STOP, float& VALU) {
    if (!parse_real32(substring(ST, START, STOP), VALU)) {
        VALU = 0.0f;
        ERR_EXIT(20);
    }
}

void STRWRITE(std::string& ST, int32_t IND, int32_t& OUT, int32_t TA) {
    // Writing always starts at position 1; another start is only reported.
    if (IND != 1)
        ERR_EXIT(999);
    ST = std::to_string(TA);
    if (ST.size() < 10)
        ST.insert(0, 10 - ST.size(), ' ');
    OUT = STRLEN(ST);
}

void ERR_EXIT(int32_t /*ERR_M*/) {}

} // namespace vistel
