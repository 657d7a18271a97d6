#pragma once
// The program's look: Fusion, with the panels of the edit fields drawn from
// a picture kept per size and state.
//
// A frame of the show sets a dozen fields; Qt repaints each one whose text
// changes, and Fusion draws a field's rounded, antialiased frame anew every
// time, most of the cost of a field's repaint. The panel of a field depends
// only on its size, state and palette, so it is drawn once into a
// transparent picture for each of those and copied from then on. Only the
// fields of Edit controls are drawn this way.

class QStyle;
class QWidget;

namespace vistel::ui {

// Fusion with the kept field panels, for QApplication::setStyle; null when
// Fusion is not available.
QStyle* make_program_style();

// Marks a field whose panel may be kept.
void keep_field_panel(QWidget& field);

} // namespace vistel::ui
