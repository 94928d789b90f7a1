#pragma once
// Making a folder current: the refresh of every view (DirChange) and the walk of the folder
// tree by path text (GoPath).
#include <QString>

namespace forms {
class Node;
}

namespace quor {

class MainForm;

// Finds the folder of `path` in the tree, reading unread levels on the way, makes the
// deepest folder reached current and marks it. A failure to set the folder list passes on.
void GoPath(MainForm& form, const QString& path);
// Makes a tree node's folder current and marks it. A failure to set the folder list passes on.
void MakeNodeCurrent(MainForm& form, forms::Node& node);
// Points the folder and file lists at the folder and brings the views in line. Never fails.
void DirChange(MainForm& form, const QString& path);

// The parts of a path as GoPath walks them: the drive root, then the names; an empty part
// ends the list; at most 61 parts.
QStringList pathParts(const QString& path);

}  // namespace quor
