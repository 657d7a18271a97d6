/*
 * Turns the setup held in a result store into lines of text and puts them on the disc as one file.
 * setup_text_lines runs five block builders in a fixed order; each appends to the same vector,
 * mostly a comment line followed by the line with its value. SAVESETUP feeds it the global store
 * and passes the lines to write_replacing, which joins them and makes a single whole-file write.
 * The builders take the store by const reference, so saving leaves the setup unchanged. A failed
 * write comes back as a SetupFileResult with an error number and a message.
 */
#include "files/setup_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "support/file_beside.h"
#include "support/join_texts.h"
#include "support/number_text.h"

namespace vistel {

namespace {

// Store reals are 32-bit; they are widened exactly, so a wavelength of
// 0.0375 shows its nearest float (0.03750000149...) in the nine-digit form.
std::string real12(float x) {
    return HPSRR(static_cast<double>(x), 12);
}

std::string yes_no(bool flag) {
    return flag ? "Yes" : "No";
}

std::string triple(const T_VECTOR& v) {
    // Store vectors count from 1, so the components are 1 to 3 and index 0 is not used here.
    return real12(v[1]) + " " + real12(v[2]) + " " + real12(v[3]);
}

// The text behind the last backslash, slash or drive colon.
std::string file_name_part(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    // With "C:\sets\ship.pol" the cut is at the last backslash and "ship.pol" remains;
    // "C:ship.pol" gives the same through the colon. A path that ends in a separator gives an
    // empty text, so its line in the file stays but is blank.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Line 79 gives only the first and the last wavelength.
std::string wavelength_line(const ResultStore& s) {
    // With no wavelength at all there is no entry to show; 0 stands on both
    // sides rather than an entry from outside the table.
    float first = 0.0f;
    float last = 0.0f;
    // The table counts from 1, so the count is also the index of the last entry. With a count of 1
    // both sides show WAVE_LNGT[1]; with 5 they show entries 1 and 5, and entries 2 to 4 do not
    // appear.
    if (s.NUMBER_OF_WAVE_LENGTHS >= 1) {
        first = s.WAVE_LNGT[1];
        last = s.WAVE_LNGT[s.NUMBER_OF_WAVE_LENGTHS];
    }
    return real12(first) + " .. " + HPSRR(static_cast<double>(last), 14);
}

// k is a row of the material table, counted from 1. The same k indexes all the parallel arrays, so
// one line holds the values of one material.
std::string material_line(const ResultStore& s, long k) {
    // Fixed pieces, joined without separators; a number wider than its
    // field is written whole and shifts the rest of the line.
    return join_texts(
        " ", HPSTR(s.MAT_NUMBERS[k], 10), std::string(7, ' '), HPSTR(s.NEW_MAT[k], 10),
        std::string(10, ' '), HPSRR(static_cast<double>(s.RCS_REFL[k]), 10), std::string(3, ' '),
        HPSTR(s.PIXEL_STAT[k], 18), std::string(7, ' '),
        HPSRR(static_cast<double>(s.ROUGHNESS[k]), 10), std::string(10, ' '), s.DESCRIPTIONS[k]);
}

std::string polarization_line(const T_CVECTOR& pol) {
    std::string line;
    // ADD_POL assigns its first part rather than appending it, so whatever the text held before is
    // lost; here it starts out empty.
    saveini::ADD_POL(line, pol);
    return line;
}

void add_head(std::vector<std::string>& out, const ResultStore& s) {
    out.insert(out.end(), {
                              "* Lines starting with * are only comments in this file.",
                              "* CAD file :",
                              file_name_part(s.POLYGONFILE),
                              "* Project :",
                              file_name_part(s.PROJECT_NAME),
                              "* Start Working directory :",
                              s.WORKING_DIR,
                              "* Aiming point :",
                              triple(s.AIMING_POINT[1]),
                              "* Rotation axis : ",
                              triple(s.ROT_AXIS),
                              "* First Viewing point : ",
                              triple(s.VIEWING_POINT[1]),
                              "* Number of Viewing points:",
                              HPSTR(s.NUMBER_OF_VIEWING_POINTS, 12),
                              "* Image Width and Height: ",
                              real12(s.IMAGE_WIDTH) + " " + real12(s.IMAGE_HEIGHT),
                              "* Inspection Angle: ",
                              real12(s.INSPECT_ANGLE),
                              "* Frame Angle: ",
                              real12(s.FRAME_ANGLE),
                              "* Number of Columns and Rows: ",
                              HPSTR(s.MAX_COL, 12) + " " + HPSTR(s.MAX_ROW, 12),
                              "* Nearfield calculation on: ",
                              yes_no(s.NEARFIELD),
                              "* Add water surface: ",
                              yes_no(s.ADDWATERSURFACE),
                              "* Use micro file type: ",
                              yes_no(s.USEMICROFILES),
                          });
}

void add_analysis(std::vector<std::string>& out, const ResultStore& s) {
    // Adds 14 lines whatever RUNEVALUATION says: the values of the full and the straight line
    // analysis are both written, also when the other type is chosen. The end point takes three
    // lines of its own, unlike the points in the head, which triple puts on one line.
    out.insert(out.end(), {
                              "* Analyse type 0 = rotation, 1=straight line, 3=full analysis: ",
                              HPSTR(s.RUNEVALUATION, 12),
                              "* Full analysis angle: ",
                              real12(s.FULL_RESOLUTION),
                              "* Full analysis start evaluation angle: ",
                              real12(s.FULL_START_RESOLUTION),
                              "* Full analysis stop evaluation angle: ",
                              real12(s.FULL_STOP_RESOLUTION),
                              "* Straight line analysis resolution(m): ",
                              real12(s.STRAIGHT_RESOLUTION),
                              "* Straight line analysis end point(X,Y,Z): ",
                              real12(s.STRAIGHT_VIEWING_POINT[1]),
                              real12(s.STRAIGHT_VIEWING_POINT[2]),
                              real12(s.STRAIGHT_VIEWING_POINT[3]),
                          });
}

void add_actions(std::vector<std::string>& out, const ResultStore& s) {
    // Adds 21 lines. The flags go out as stored, without inversion, so under a "Do NOT" label a
    // "Yes" means that the step is left out. RUNSTART and RUNEND are written even when ONLYPART is
    // off, which keeps the number of lines the same.
    out.insert(out.end(), {
                              "* Actions: ",
                              "* Create distance images: ",
                              yes_no(s.DISTANCESAVE_TO_DISC),
                              "* RCS calculation on: ",
                              yes_no(s.ACTIVATERCSTABLE),
                              "* Save RCS HOT Spot images: ",
                              yes_no(s.RCS_COMPLEX_X_POLSAVE_TO_DISC),
                              "* Do NOT show HOT Spot images under calculation: ",
                              yes_no(s.DONTSHOWIMAGES),
                              "* Create Error images: ",
                              yes_no(s.ERROR_LAYERSAVE_TO_DISC),
                              "* RCS data in phase: ",
                              yes_no(s.RCS_DATA_IN_PHASE),
                              "* Do NOT create HRR and HHH files for each frequency: ",
                              yes_no(s.NOT_CREATE_HRR_AND_HHH),
                              "* Only process a part on: ",
                              yes_no(s.ONLYPART),
                              "* IF only a part then from and to number: ",
                              HPSTR(s.RUNSTART, 12) + " " + HPSTR(s.RUNEND, 12),
                              "* Use extended ray trace:",
                              yes_no(s.USEEXTENDEDRAY),
                          });
}

void add_radar(std::vector<std::string>& out, const ResultStore& s) {
    // Adds 35 lines. The second receiver's polarization is written even when STARTR2ACTIVE is off,
    // so the lines behind it keep their places in either case.
    out.insert(out.end(),
               {
                   "*Number of wavelengths :",
                   HPSTR(s.NUMBER_OF_WAVE_LENGTHS, 6),
                   "*Polarization of transmitter:(X ~ horizontal,Y ~ vertical,X + iY ~ circular)",
                   "*and other combinations of X and Y",
                   polarization_line(s.POLARIZATION),
                   "* Two receivers Yes/No ",
                   yes_no(s.STARTR2ACTIVE),
                   // Two blanks after "first", so that it lines up with "second".
                   "*Polarization of first  receiver( notation as transmitter ):",
                   "*results in file with extension R1.txt",
                   polarization_line(s.AA_POLARIZATION),
                   "*Polarization of second receiver( notation as transmitter ):",
                   "*results in file with extension R2.txt",
                   polarization_line(s.AB_POLARIZATION),
                   "*Wavelength(s) in meters:",
                   wavelength_line(s),
                   "* Min display RCS in images ",
                   real12(s.MIN_DISPLAY_RCS),
                   "* Range gate size ",
                   real12(s.RANGEGATESIZE),
                   "* Min RCS in HRR",
                   real12(s.MIN_HRR),
                   // Phase output and the theoretical far field are never written as on.
                   "* Output phase results: ",
                   "No",
                   "* Use antennagain parameters: ",
                   yes_no(s.ANTENNAGAIN),
                   "* Antenna width :",
                   real12(s.ANTENNA_WIDTH),
                   "* Antenna height :",
                   real12(s.ANTENNA_HEIGHT),
                   "* Use theoretical far field:",
                   "No",
                   "* Minimum number of reflections in images:",
                   HPSTR(s.MIN_REFLECTIONS, 12),
                   "* Maximum number of reflections in images:",
                   HPSTR(s.MAX_REFLECTIONS, 12),
               });
}

void add_materials(std::vector<std::string>& out, const ResultStore& s) {
    // These two heading lines are written even for an empty table. A count of 0 or less then skips
    // the loop and the file ends with the headings.
    out.push_back(" *Material numbers for the object: ");
    out.push_back(" *Material number:    New number:     Reflection coef:      Number of facets:"
                  "   Roughness  Descriptions:");
    // The setup block reader keeps the count within the material table.
    for (long k = 1; k <= s.NUMBEROFDIFFERENTMATNUMBERS; ++k)
        out.push_back(material_line(s, k));
}

SetupFileResult failure(const std::string& name, int error) {
    // A failed write may come without an error number. EIO stands in for it, so that a result with
    // ok false never carries error 0 and the message does not give the reason text for "no error".
    if (error == 0)
        error = EIO;
    return {false, error, setup_file_failure_message(name, error)};
}

// The whole text is made first and written as one new file, which takes
// the target's name only once all of it is on the disc: the target is
// either the old file or the whole new one.
SetupFileResult write_replacing(const std::string& target, const std::vector<std::string>& lines,
                                Existing existing) {
    // Each line gets its CR LF here, the last one too, so the builders must hand over lines
    // without line ends. An embedded line end would shift the lines behind it.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // The caller's choice between replacing and refusing an existing file goes straight through to
    // the write. A refusal comes back as an error like any other and takes the failure path below.
    const WholeFileWrite written =
        write_whole_file(target, FileMode::KeepReplaced, existing, text.data(), text.size());
    if (!written)
        return failure(target, written.error);
    return {true, 0, {}};
}

} // namespace

std::string setup_file_name(const std::string& chosen, int32_t filter_index) {
    // The extension is appended without a look at the name: "ship" with filter 1 gives "ship.ini",
    // and "ship.ini" with filter 1 gives "ship.ini.ini".
    return chosen + (filter_index == 1 ? ".ini" : ".txt");
}

std::string setup_file_failure_message(const std::string& name, int error) {
    return "Could not write the setup file " + name + ": " + std::strerror(error);
}

std::vector<std::string> setup_text_lines(const ResultStore& s) {
    std::vector<std::string> lines;
    // The fixed lines are 29 + 14 + 21 + 35 from the first four blocks and 2 material headings,
    // 101 in all, plus one line per material. The count is held at 0 or above before the cast,
    // because a negative one would turn into a huge unsigned size. A wrong sum here would only
    // cost a reallocation, not change the text.
    lines.reserve(101 + static_cast<std::size_t>(std::max(s.NUMBEROFDIFFERENTMATNUMBERS, 0)));
    // The order of these calls is the order of the lines in the file.
    add_head(lines, s);
    add_analysis(lines, s);
    add_actions(lines, s);
    add_radar(lines, s);
    add_materials(lines, s);
    return lines;
}

SetupFileResult SAVESETUP(const std::string& FILNAM, Existing existing) {
    // The lines are all built from the global store before the write begins, so the target is not
    // touched while the text is still being made.
    return write_replacing(FILNAM, setup_text_lines(store), existing);
}

SetupFileResult SAVEKORVEXINI(const std::string& FILNA, Existing existing) {
    return SAVESETUP(FILNA, existing);
}

bool PUTLINE(TextFile& WHERETOPUT, const std::string& THINGSTOPUT) {
    // Writes one line straight into a file that is already open, apart from the whole-file write
    // that SAVESETUP uses.
    return WHERETOPUT.put_line(THINGSTOPUT);
}

namespace saveini {

void ADD_POL(std::string& FILN, const T_CVECTOR& POL) {
    // A "+" goes before every part that is not negative (0 > value fails,
    // so it goes before 0 too); a negative part brings its own "-". The "+"
    // stands before the number's leading blanks.
    const auto signed_part = [](float value) {
        return join_texts(0.0f > value ? "" : "+", real12(value));
    };
    // The first index picks the real (1) or imaginary (2) part, the second the component, X (1) or
    // Y (2). The leading real part goes without a "+", since nothing stands before it. With
    // POL[1][1] and POL[2][2] at 1 and the others at 0 the line reads 1+0iX+0+1iY, leaving aside
    // blanks and number format.
    FILN = real12(POL[1][1]);
    FILN += signed_part(POL[2][1]) + "iX";
    FILN += signed_part(POL[1][2]);
    FILN += signed_part(POL[2][2]) + "iY";
}

} // namespace saveini

} // namespace vistel
