#pragma once
// Where a viewer's step goes in the main window's file list.

namespace quor {

// Next file: the one after `index`; from the last, or with nothing selected (-1), the first.
int nextIndex(int count, int index);
// Previous file: the one before `index`; from the first, the last; with nothing selected, the
// first (not the last).
int previousIndex(int count, int index);
// Random order: the whole part of r x count for the generator's next r (0 <= r < 1); the
// same file may come again.
int randomIndex(int count, double r);

}  // namespace quor
