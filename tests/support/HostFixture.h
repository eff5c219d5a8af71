// A host session with the built plug-ins loaded, and helpers to build
// documents the way the host's own commands do.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/command/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/LayoutBuilder.h"
#include "host/session/Session.h"

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new document (default: one spread, one master spread, one layer).
  IDataBase* NewDocument(const NewDocumentOptions& options = {});
  UID SpreadUID(IDataBase* db, int32 index) const;
  UID MasterSpreadUID(IDataBase* db, int32 index) const;
  // Makes a page item through the host's new-page-item command.
  UID AddItem(IDataBase* db, UID parent, PageItemKind kind = PageItemKind::kRectangle,
              PMRect bounds = {10, 10, 110, 110});
  // Runs `change` as the change step of an undoable command named `name`;
  // `change` answers the error code to leave.
  ErrorCode RunAsCommand(const std::string& name, std::function<ErrorCode()> change);
  // The document's objects as its file would hold them, for exact comparisons.
  std::vector<uchar> Content(IDataBase* db) const;
  // Saves to a fresh file of the test's temporary folder and opens it again.
  IDataBase* SaveAndReopen(IDataBase* db);
  // Saves to a fresh file and reads it back without opening it as a document:
  // no document signal goes out, so no responder repairs what was stored.
  std::unique_ptr<IDataBase> SaveAndReadBack(IDataBase* db);
  std::string TempPath(const std::string& name) const;

  std::unique_ptr<Session> session_;
  std::string tempDir_;
};
