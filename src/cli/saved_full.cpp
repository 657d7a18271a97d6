#include "cli/saved_pictures.h"
#include "store/store.h"
#include "views/full/full_unit.h"
#include "windows/full_window.h"
#include "windows/polar_window.h"

namespace vistel::cli {

bool has_full_picture() {
    return store.RUNEVALUATION > 0;
}

ui::Bitmap saved_full_picture(TForm1& form, const FullChanges& changes) {
    choose_frequency(form, changes.frequency);
    // The first click shows the full analysis window, whose show resets its
    // scale to the data's limits; only then can the window be changed, and
    // the button is gone after its one click.
    form.Button7.click();
    TFullanalysis& window = *form.Fullanalysis;
    // Choosing an item recalculates the picture.
    window.RadioGroup1.set_item_index(static_cast<int>(changes.data));
    if (changes.lower || changes.upper) {
        window.CheckBox1.set_checked(false);
        if (changes.lower)
            window.Edit1.set_text(*changes.lower);
        if (changes.upper)
            window.Edit2.set_text(*changes.upper);
        window.Button1.click(); // "Recalculate"
    }
    return fulla::unit.MYBITMAP;
}

} // namespace vistel::cli
