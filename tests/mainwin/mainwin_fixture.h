#pragma once
// A main window on temporary drives with scripted message boxes.
#include <gtest/gtest.h>

#include <memory>

#include "core/shared.h"
#include "mainwin/form1.h"
#include "platform/os/appfolder.h"
#include "support/scripted_prompter.h"
#include "support/temp_drives.h"

class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(const QString& drives = QStringLiteral("c")) : drives_(drives) {}

  // Builds the window; call after preparing the drives' folders.
  quor::Form1& window() {
    if (!form_) {
      form_ = std::make_unique<quor::Form1>(shared_);
      form_->Load();
      form_->Timer1.setEnabled(false);  // tests drive the folder changes themselves
    }
    return *form_;
  }
  QStringList childKeys(const forms::Node& node) const {
    QStringList out;
    for (const forms::Node* c : node.children()) out << c->Key();
    return out;
  }
  // The keys of the tree's nodes in their order, leaving out the drive the program folder
  // got for itself.
  QStringList orderKeys() {
    const QString own = os::AppPath().left(3);
    QStringList out;
    for (int i = 1; i <= window().TV.Count(); ++i) {
      const QString key = window().TV.Item(i)->Key();
      if (!key.startsWith(own) && !key.startsWith(u'\\' + own)) out << key;
    }
    return out;
  }

  testing_support::TempDrives drives_;
  testing_support::ScriptedPrompter script_;
  quor::Shared shared_;
  std::unique_ptr<quor::Form1> form_;
};
