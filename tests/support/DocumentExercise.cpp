#include "tests/support/DocumentExercise.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/session/Session.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"

namespace {

// Where the reads of ReadObject end up, so that none of them is left out.
volatile uint64_t gReadSink = 0;

// Reads everything an object offers to a reader of the document.
void ReadObject(IDataBase* db, UID uid, uint64_t& sink) {
  ObjectSnapshot snapshot = db->Snapshot(uid);
  for (const auto& [implementation, bytes] : snapshot.data) sink += bytes.size();
  if (InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID()); node) {
    sink += node->GetSpreadUID().Get() + node->GetParentUID().Get();
    for (int32 i = 0; i < node->GetChildCount(); ++i) sink += node->GetChildUID(i).Get();
  }
  if (InterfacePtr<IGeometry> geometry(db, uid, UseDefaultIID()); geometry) {
    PMRect bounds = geometry->GetBounds();
    sink += static_cast<uint64_t>(bounds.Width() != 0) + static_cast<uint64_t>(bounds.Height() != 0);
  }
  if (InterfacePtr<IStringData> name(db, uid, UseDefaultIID()); name) sink += name->GetString().GetUTF8().size();
  if (InterfacePtr<IUIDData> spread(db, uid, UseDefaultIID()); spread) sink += spread->GetUID().Get();
  if (InterfacePtr<ILinksetsItemListData> members(db, uid, UseDefaultIID()); members)
    for (int32 i = 0; i < members->GetCount(); ++i) sink += members->GetItem(i).Get() + members->FindItem(UID(i)) + 1;
  if (InterfacePtr<ILinksetsGroupListData> linksets(db, uid, UseDefaultIID()); linksets)
    for (int32 i = 0; i < linksets->GetCount(); ++i) sink += linksets->GetLinksetRef(i).GetUID().Get();
}

}  // namespace

ExerciseReport ExerciseDocumentFile(Session& session, const std::string& path, const std::string& scratchPath) {
  ExerciseReport report;
  const std::size_t openBefore = session.Documents().size();
  IDataBase* db = session.OpenDocument(path, &report.openError);
  if (!db) {
    if (report.openError.empty()) report.problems.push_back("a refused file gave no reason");
    if (session.Documents().size() != openBefore) report.problems.push_back("a refused file left a document open");
    return report;
  }
  report.openError.clear();

  uint64_t sink = 0;
  for (UID uid : db->AllUIDs()) ReadObject(db, uid, sink);
  gReadSink = sink;

  const std::vector<uchar> content = DocumentFile::Encode(*db);
  std::string error;
  if (!session.SaveDocument(db, scratchPath, &error)) {
    report.problems.push_back("saving failed: " + error);
  } else if (IDataBase* reopened = session.OpenDocument(scratchPath, &error); !reopened) {
    report.problems.push_back("the saved file is refused: " + error);
  } else {
    if (DocumentFile::Encode(*reopened) != content)
      report.problems.push_back("the saved file opens with other content");
    session.CloseDocument(reopened);
  }
  session.CloseDocument(db);
  if (session.Documents().size() != openBefore) report.problems.push_back("closing left documents open");
  return report;
}
