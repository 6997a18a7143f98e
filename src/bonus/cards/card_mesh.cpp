/*
 * Builds a card's mesh from its definition, the atlas and the stock. Rebuild checks that all three
 * can be used, lets Layout collect the pieces in sub-meshes by texture, and copies the result into
 * a fresh mesh on the card's renderer. Layout works out its anchor points once from the card's
 * size and border, then adds the paper, the picture or pips, the corner marks and, for a two-sided
 * stock, the back.
 */
#include "bonus/cards/card.h"
#include "bonus/cards/pieces.h"

using namespace engine;
using namespace pieces;

namespace {

// Half the sides of what is printed, in a card's units.
constexpr float kIndexSize = 0.175F;
constexpr float kPipSize = 0.25F;
// Comes to 0.625, so a lone pip is two and a half times as large as the others.
constexpr float kAceSize = 2.5F * kPipSize;
constexpr float kMarkSize = kPipSize / 2;

/// From the paper to the print on it.
constexpr Vec3 kRaised{0, 0, -0.01F};

// clang-format off
/// Where a pip can be, 0..1 from the top left of the inner rectangle.
constexpr std::array<Vec2, 17> patternPos{{
    {0.25F, 0.1F}, {0.5F, 0.1F},  {0.75F, 0.1F},  // 0 to 2
    {0.25F, 0.4F}, {0.5F, 0.3F},  {0.75F, 0.4F},  // 3 to 5
    {0.25F, 0.5F}, {0.5F, 0.5F},  {0.75F, 0.5F},  // 6 to 8
    {0.25F, 0.6F}, {0.5F, 0.7F},  {0.75F, 0.6F},  // 9 to 11
    {0.25F, 0.9F}, {0.5F, 0.9F},  {0.75F, 0.9F},  // 12 to 14
    {0.5F, 0.25F}, {0.5F, 0.75F},                 // 15 and 16
}};
// clang-format on

template <class... Position>
constexpr int pipsAt(Position... positions)
{
    // Folds the places into a mask: pipsAt(1, 13) is 2 + 8192 = 8194, and no places give 0.
    return (0 | ... | (1 << positions));
}

/// For each number of pips, a bit for each place that has one.
constexpr std::array patternBits{
    pipsAt(),
    pipsAt(7),
    pipsAt(1, 13),
    pipsAt(1, 7, 13),
    pipsAt(0, 2, 12, 14),
    pipsAt(0, 2, 7, 12, 14),
    pipsAt(0, 2, 6, 8, 12, 14),
    pipsAt(0, 2, 4, 6, 8, 12, 14),
    pipsAt(0, 2, 4, 6, 8, 10, 12, 14),
    pipsAt(0, 2, 3, 5, 7, 9, 11, 12, 14),
    pipsAt(0, 2, 3, 5, 9, 11, 12, 14, 15, 16),
};

/// The material made last, so that a whole deck shares one. It goes with the last card that uses it.
std::weak_ptr<Material> LastMat;

// Reuses the last material if its texture and shader both match, and otherwise copies the model
// and remembers the copy. The weak pointer does not keep the material alive by itself.
SharedMaterial materialFor(const Image& texture, const Material& model)
{
    SharedMaterial material = LastMat.lock();
    if (!material || material->texture != texture || material->shader != model.shader) {
        material = std::make_shared<Material>(model);
        material->texture = texture;
        LastMat = material;
    }
    return material;
}

/// Lays out the pieces of one card. The points that they hang on:
///
///         TL ------ TR
///     LT  P0 ------ P1  RT
///      |  ML        MR  |
///     LB  P3 ------ P2  RB
///         BL ------ BR
class Layout {
public:
    // Keeps references to both arguments, which have to outlive the layout. The definition's atlas
    // and stock must be set, as the members below dereference them.
    Layout(const CardDef& definition, const CardShape& paper) : card_(definition), paper_(paper) {}

    // Can be called only on a layout that is being given up, because the finished mesh is moved
    // out of it.
    CardMesh build() &&
    {
        addPaper();
        // Looked up ahead of the picture, so that an unknown suit is reported on court cards too,
        // and because the corners need it in either case.
        const CardShape* symbol = findOrReport("Symbol", card_.Symbol);
        // A picture takes precedence over pips. An id that is not in the atlas is not logged here,
        // and the card falls back to its pips, if it has a pattern.
        if (const CardShape* picture = atlas_.FindById(card_.Image)) {
            addPicture(*picture);
        } else if (symbol != nullptr && card_.Pattern != 0) {
            addPips(*symbol);
        }
        if (const CardShape* index = findOrReport("Text", card_.Text)) {
            addToCorners(*index, kIndexSize, 0);
        }
        if (symbol != nullptr) {
            // Places the mark under the index: half an index, a gap of a third of the mark's half
            // side, and half a mark. That is 0.175 + 0.042 + 0.125, or about 0.342 below the
            // index's centre.
            addToCorners(*symbol, kMarkSize, kIndexSize + kMarkSize / 3 + kMarkSize);
        }
        if (const CardShape* back = atlas_.FindById(stock_.Back); back != nullptr && stock_.TwoSided) {
            addBack(*back);
        }
        return std::move(mesh_);
    }

private:
    const CardShape* findOrReport(const std::string& role, const std::string& id) const
    {
        const CardShape* shape = atlas_.FindById(id);
        // An empty id means that nothing is to be printed, which is no error.
        if (shape == nullptr && !id.empty()) {
            logError(role + " shape '" + id + "' is not defined in atlas.");
        }
        return shape;
    }

    /// The sub-mesh of a shape's texture.
    SubMesh& GetMesh(const CardShape& shape)
    {
        // Materials and MeshList run in parallel, so the index of a material is also that of its
        // sub-mesh. Shapes on one texture thus share a sub-mesh.
        for (std::size_t i = 0; i < mesh_.Materials.size(); ++i) {
            if (mesh_.Materials[i]->texture == shape.Image) {
                return mesh_.MeshList[i];
            }
        }
        return mesh_.NewSubMesh(materialFor(shape.Image, *stock_.DefaultMaterial));
    }

    void addPaper()
    {
        SubMesh& data = GetMesh(paper_);
        // Below 1 the corners are square, and one rectangle of the full size is enough. Otherwise
        // the paper is the inner rectangle, four strips along its sides and four corner pieces
        // between the strips.
        if (stock_.Smooth < 1) {
            Square(data, paper_, Vec3{0}, outer_, kWhite);
            return;
        }
        Square4(data, paper_, P0, P1, P2, P3);
        Square4(data, paper_, TL, TR, P1, P0);
        Square4(data, paper_, P1, RT, RB, P2);
        Square4(data, paper_, P3, P2, BR, BL);
        Square4(data, paper_, LT, P0, P3, LB);
        BuildCorner3(data, paper_, P0, LT, TL, stock_.Smooth);
        BuildCorner3(data, paper_, P1, TR, RT, stock_.Smooth);
        BuildCorner3(data, paper_, P2, RB, BR, stock_.Smooth);
        BuildCorner3(data, paper_, P3, BL, LB, stock_.Smooth);
    }

    void addPicture(const CardShape& picture)
    {
        SubMesh& data = GetMesh(picture);
        if (card_.FullImage) {
            Square4(data, picture, P0, P1, P2, P3);
            return;
        }
        // The upper half of the inner rectangle shows the picture, and the lower half repeats it
        // with both directions flipped, which amounts to half a turn.
        Square4(data, picture, P0 + kRaised, P1 + kRaised, MR + kRaised, ML + kRaised);
        Square4(data, picture, ML + kRaised, MR + kRaised, P2 + kRaised, P3 + kRaised, kWhite, true, true);
    }

    void addPips(const CardShape& symbol)
    {
        // Checked before the value is used as an index. The table has eleven entries, and build
        // has already dealt with 0, so 1 to 10 pass.
        if (card_.Pattern < 1 || card_.Pattern >= std::ssize(patternBits)) {
            logError("Pattern value '" + toText(card_.Pattern) + "' is not valid.");
            return;
        }
        const Vec2 size{card_.Pattern == 1 ? kAceSize : kPipSize};
        for (std::size_t i = 0; i < patternPos.size(); ++i) {
            if ((patternBits[card_.Pattern] & pipsAt(i)) != 0) {
                // P2 - P0 runs right and down, which turns a place measured from the top left into
                // card units. With an inner half size of 1 by 1.5, place 1 at (0.5, 0.1) lands at
                // x = -1 + 0.5 * 2 = 0 and y = 1.5 - 0.1 * 3 = 1.2.
                Square(GetMesh(symbol), symbol, P0 + (P2 - P0) * Vec3{patternPos[i], 0} + kRaised, size, kWhite);
            }
        }
    }

    /// Prints a shape upright at the top left and the bottom right, `inset` from the ends of the inner rectangle.
    void addToCorners(const CardShape& shape, float size, float inset)
    {
        const Vec3 topLeft{(kIndexSize + stock_.Border.x) / 2 - outer_.x, inner_.y - inset, 0};
        // The opposite corner is the first one mirrored through the card's centre. The raise is
        // added after the mirroring, so that both prints lie on the viewer's side of the paper.
        for (const Vec3& centre : {topLeft, -topLeft}) {
            Square(GetMesh(shape), shape, centre + kRaised, Vec2{size}, Card::GetSymbolColor(card_.Symbol));
        }
    }

    /// In the plane of the face, with every piece running the other way round.
    void addBack(const CardShape& back)
    {
        // Naming the right-hand points first reverses the winding, which makes the piece face away
        // from the front.
        Square4(GetMesh(back), back, P1, P0, ML, MR);
        Square4(GetMesh(back), back, MR, ML, P3, P2, kWhite, true, true);

        SubMesh& border = GetMesh(paper_);
        Square4(border, paper_, TR, TL, P0, P1);
        // The side strips take a fifth point where the two halves of the back meet, so that they
        // share that vertex with them.
        Square5(border, paper_, P2, RB, RT, P1, MR);
        Square4(border, paper_, P2, P3, BL, BR);
        Square5(border, paper_, P0, LT, LB, P3, ML);
        BuildCorner3(border, paper_, P1, RT, TR, stock_.Smooth);
        BuildCorner3(border, paper_, P2, BR, RB, stock_.Smooth);
        BuildCorner3(border, paper_, P3, LB, BL, stock_.Smooth);
        BuildCorner3(border, paper_, P0, TL, LT, stock_.Smooth);
    }

    // Members are initialised in the order of declaration, and most are derived from those above
    // them: card, stock, outer and inner half sizes, then the points. Reordering them would read
    // values that are not set yet.
    const CardDef& card_;
    const CardShape& paper_;
    const CardAtlas& atlas_ = *card_.Atlas;
    const CardStock& stock_ = *card_.Stock;
    CardMesh mesh_;

    const Vec2 outer_ = stock_.Size / 2.0F;
    // A size of 2 by 3 with a border of 0.25 gives an outer half size of (1, 1.5) and an inner one
    // of (0.75, 1.25).
    const Vec2 inner_ = outer_ - stock_.Border;
    // The origin is the card's centre, so each point is the negative of the one diagonally
    // opposite.
    const Vec3 P0{-inner_.x, inner_.y, 0}, P1{inner_.x, inner_.y, 0}, P2 = -P0, P3 = -P1;
    const Vec3 TL{-inner_.x, outer_.y, 0}, TR{inner_.x, outer_.y, 0}, BR = -TL, BL = -TR;
    const Vec3 LT{-outer_.x, inner_.y, 0}, RT{outer_.x, inner_.y, 0}, RB = -LT, LB = -RT;
    const Vec3 ML{-inner_.x, 0, 0}, MR = -ML;
};

}  // namespace

bool Card::IsValid() const
{
    // Both pointers are null without a definition. The default material is needed as the model for
    // new ones.
    return Atlas() != nullptr && Stock() != nullptr && Stock()->DefaultMaterial;
}

Color Card::GetSymbolColor(std::string_view shape)
{
    return isRedSuit(shape) ? Color{1, 0, 0, 1} : kBlack;
}

void Card::Rebuild()
{
    // The checks come before SetupMesh, so a failed rebuild leaves the card with the mesh it had.
    if (!IsValid()) {
        logError("The card definition is not valid.");
        return;
    }
    Stock()->Validate();
    const CardShape* paper = Atlas()->FindById(Stock()->Paper);
    if (paper == nullptr) {
        logError("Paper does not exist in atlas = " + Atlas()->object().name + "::" + Stock()->Paper);
        return;
    }

    // The definition and the paper outlive this temporary layout, which only refers to them.
    const CardMesh card = Layout{*Definition, *paper}.build();
    Mesh& mesh = SetupMesh();
    mesh.vertices = card.GetCombinedVertices();
    mesh.uvs = card.GetCombinedTexCoords();
    mesh.colors = card.GetCombinedColors();
    mesh.subMeshes = card.GetCombinedTriangles();
    // Bounds and normals are worked out from the geometry, so they come after the vertices and
    // triangles.
    mesh.recalculateBounds();
    mesh.recalculateNormals();
    // The materials keep the order of the sub-meshes, by which the renderer pairs them.
    object().require<MeshRenderer>().sharedMaterials = card.Materials;
}

Mesh& Card::SetupMesh()
{
    auto* renderer = object().get<MeshRenderer>();
    if (renderer == nullptr) {
        renderer = &object().add<MeshRenderer>();
    }
    // Replacing the mesh, and not emptying it, leaves the old one intact for anything that still
    // shares it.
    renderer->mesh = std::make_shared<Mesh>();
    return *renderer->mesh;
}
