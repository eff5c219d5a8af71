// Every layer has a colour; the colour utilities give it for the active layer,
// which the document's layout view keeps.
#include "host/layout/IDocument.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/utils/IColorUtils.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"
#include "tests/support/HostFixture.h"

namespace {

using LayerColorTest = HostFixture;

// Checks the colours of layers and the active layer of a document. ColorOf reads colours through
// the colour utilities, which give three components for a layer and an empty list for a page item
// or an unknown UID. The first test follows a colour from its default through clamping to a saved
// and reopened file. The second sets the active layer, tries refused ones, adds a second document
// and reopens the first. A layer's colour survives the save, while the choice of active layer does
// not.
std::vector<PMReal> ColorOf(IDataBase* db, UID uid) {
  InterfacePtr<IColorUtils> colors(UtilsBoss::QueryUtils<IColorUtils>());
  return colors->GetColorComponents(db, uid);
}

TEST_F(LayerColorTest, ActiveLayerGivesAnRGBTripleThatIsStored) {
  NewDocumentOptions options;
  options.layers = {"Back", "Front"};
  IDataBase* db = NewDocument(options);
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  UID back = layers->GetNthLayerUID(0), front = layers->GetNthLayerUID(1);

  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> layerUtils(UtilsBoss::QueryUtils<ILayerUtils>());
  ASSERT_TRUE(layerUtils);
  InterfacePtr<IPMUnknown> active(layerUtils->QueryActiveLayer(document));
  ASSERT_TRUE(active);
  EXPECT_EQ(::GetUID(active), back) << "new items go on the first layer";
  // Asking without a document is allowed and answers null.
  EXPECT_EQ(layerUtils->QueryActiveLayer(nullptr), nullptr);

  EXPECT_EQ(ColorOf(db, back), (std::vector<PMReal>{0.31, 0.60, 1.00}));
  EXPECT_EQ(ColorOf(db, front), (std::vector<PMReal>{1.00, 0.00, 0.00})) << "each new layer takes the next colour";
  EXPECT_TRUE(ColorOf(db, AddItem(db, SpreadUID(db, 0))).empty()) << "a page item has no colour";
  EXPECT_TRUE(ColorOf(db, UID(9999)).empty());

  InterfacePtr<ILayerColor> color(db, front, UseDefaultIID());
  // One component in range and one beyond each end: 0.5 stays, 2.0 becomes 1.0 and -1.0 becomes
  // 0.0.
  color->SetRGB({0.5, 2.0, -1.0});
  EXPECT_EQ(ColorOf(db, front), (std::vector<PMReal>{0.5, 1.0, 0.0})) << "components are clamped to 0..1";
  IDataBase* reopened = SaveAndReopen(db);
  // The layer is found by the UID it had before the save, and the clamped values are what was
  // stored.
  EXPECT_EQ(ColorOf(reopened, front), (std::vector<PMReal>{0.5, 1.0, 0.0}));
}

TEST_F(LayerColorTest, TheLayoutViewKeepsTheActiveLayerOfItsDocument) {
  NewDocumentOptions options;
  options.layers = {"Back", "Front"};
  IDataBase* db = NewDocument(options);
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  UID back = layers->GetNthLayerUID(0), front = layers->GetNthLayerUID(1);
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> layerUtils(UtilsBoss::QueryUtils<ILayerUtils>());
  // Asks the utilities anew on each call, so a check sees the state of that moment and not a layer
  // held from before.
  auto active = [&](IDocument* doc) {
    InterfacePtr<IPMUnknown> layer(layerUtils->QueryActiveLayer(doc));
    return ::GetUID(layer);
  };

  EXPECT_TRUE(layerUtils->SetActiveLayer(document, front));
  EXPECT_EQ(active(document), front);
  // Reads the same layer through the session's context view, which shows that setting it reached
  // the view and that both ways agree.
  EXPECT_EQ(session_->ActiveContextInterface()->GetContextView()->GetActiveLayer(), front);
  UID item = AddItem(db, SpreadUID(db, 0));
  EXPECT_FALSE(layerUtils->SetActiveLayer(document, item)) << "a page item is no layer";
  EXPECT_FALSE(layerUtils->SetActiveLayer(document, UID(9999)));
  EXPECT_EQ(active(document), front) << "a refused layer changes nothing";

  // The first document stands on its front layer here. The new one must still start on its own
  // first layer, and setting a layer there must leave the first at front, so one active layer
  // shared by the session would fail.
  IDataBase* other = NewDocument(options);
  InterfacePtr<IDocument> otherDocument(other, kDocumentRootUID, UseDefaultIID());
  UID otherBack = InterfacePtr<ILayerList>(other, kDocumentRootUID, UseDefaultIID())->GetNthLayerUID(0);
  EXPECT_EQ(active(otherDocument), otherBack) << "each document has its own active layer";
  EXPECT_TRUE(layerUtils->SetActiveLayer(otherDocument, otherBack));
  EXPECT_EQ(active(document), front);

  IDataBase* reopened = SaveAndReopen(db);
  InterfacePtr<IDocument> reopenedDocument(reopened, kDocumentRootUID, UseDefaultIID());
  // The front layer was active at the save, so getting the back layer shows that the choice was
  // not carried over.
  EXPECT_EQ(active(reopenedDocument), back) << "an opened document starts on its first layer";
}

}  // namespace
