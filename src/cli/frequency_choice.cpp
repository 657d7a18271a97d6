#include <algorithm>

#include "cli/saved_pictures.h"
#include "store/store.h"
#include "windows/polar_window.h"

namespace vistel::cli {

namespace {
constexpr int32_t kFrequencyButtons = 4;
} // namespace

int32_t frequency_choices() {
    return std::clamp(store.NUMBER_OF_WAVE_LENGTHS, 1, kFrequencyButtons);
}

void choose_frequency(TForm1& form, int32_t k) {
    ui::RadioButton* const buttons[kFrequencyButtons] = {&form.RadioButton7, &form.RadioButton8,
                                                         &form.RadioButton9, &form.RadioButton10};
    // Checking a button runs its click handler only when it was not checked.
    buttons[std::clamp(k, 1, kFrequencyButtons) - 1]->set_checked(true);
}

} // namespace vistel::cli
