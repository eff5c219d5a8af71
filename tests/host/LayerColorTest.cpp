// Every layer has a colour; the colour utilities give it for the active layer.
#include "host/layout/IDocument.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/utils/IColorUtils.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"
#include "tests/support/HostFixture.h"

namespace {

using LayerColorTest = HostFixture;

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
  EXPECT_EQ(layerUtils->QueryActiveLayer(nullptr), nullptr);

  EXPECT_EQ(ColorOf(db, back), (std::vector<PMReal>{0.31, 0.60, 1.00}));
  EXPECT_EQ(ColorOf(db, front), (std::vector<PMReal>{1.00, 0.00, 0.00})) << "each new layer takes the next colour";
  EXPECT_TRUE(ColorOf(db, AddItem(db, SpreadUID(db, 0))).empty()) << "a page item has no colour";
  EXPECT_TRUE(ColorOf(db, UID(9999)).empty());

  InterfacePtr<ILayerColor> color(db, front, UseDefaultIID());
  color->SetRGB({0.5, 2.0, -1.0});
  EXPECT_EQ(ColorOf(db, front), (std::vector<PMReal>{0.5, 1.0, 0.0})) << "components are clamped to 0..1";
  IDataBase* reopened = SaveAndReopen(db);
  EXPECT_EQ(ColorOf(reopened, front), (std::vector<PMReal>{0.5, 1.0, 0.0}));
}

}  // namespace
