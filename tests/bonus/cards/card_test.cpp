/*
 * Builds single cards from a small made-up pack and reads the result back from their meshes. The
 * fixture holds one atlas and one stock, define describes a card on them, and build turns the
 * description into a mesh at once. quadsOf and centresOf then pick out the printed shapes by their
 * texture. Tests change the stock or the atlas before they build, since a finished mesh is not
 * looked at again. The last tests cover the checks of the settings and the flight of a card.
 */
#include "bonus/cards/card.h"
#include "support/test_game.h"

#include <numeric>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pointwise;
using testing::SizeIs;

// The face looks towards -z, so print at this depth lies just in front of the paper.
constexpr float kPrint = -0.01F;

MATCHER(IsNear, "")
{
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4F;
}

/// Four vertices in a row of a mesh.
struct Quad {
    Vec3 centre;
    Vec2 halfSize;
    // Tells which way up a shape is printed: (0, 1) is upright and (1, 0) is turned by half a
    // circle.
    Vec2 firstUv;
    Color color;
};

/// A card of 2.5 x 3.5 with a border of 0.25. Each kind of shape has a texture of its own, and so a sub-mesh.
struct Cards : testing::Test {
    Cards()
    {
        game.start();
        Object& pack = world().create("Pack");
        atlas = pack.add<CardAtlas>();
        const std::vector<Image> textures = image("cards/atlas").cells(5);
        // Heart and Spade share a texture, so quadsOf finds the same quads for either name. A card
        // here bears one suit at a time, which keeps the counts clear.
        atlas->ShapeList = {{"Paper", textures[0]}, {"Heart", textures[1]}, {"Spade", textures[1]},
                            {"A", textures[2]},     {"King", textures[3]},  {"Back", textures[4]}};
        stock = pack.add<CardStock>();
        stock->Paper = "Paper";
        stock->Back = "Back";
        stock->Size = {2.5F, 3.5F};
        stock->Border = Vec2{0.25F};
        stock->CornerSize = 0.25F;
        stock->DefaultMaterial = std::make_shared<Material>();
    }

    CardDef define(std::string text, std::string symbol, int pattern, std::string picture = "") const
    {
        CardDef definition{atlas, stock, std::move(text), std::move(symbol), pattern};
        definition.Image = std::move(picture);
        return definition;
    }

    static Card& make(const CardDef& definition)
    {
        auto& card = world().create("Card").add<Card>();
        // Each card gets a copy, so a test can change its definition and build again without
        // touching the earlier card.
        card.Definition = std::make_shared<CardDef>(definition);
        return card;
    }

    /// Null if nothing was built.
    static const MeshRenderer* build(const CardDef& definition)
    {
        Card& card = make(definition);
        card.TryBuild();
        return card.object().get<MeshRenderer>();
    }

    /// The quads of the sub-mesh that has the texture of the shape `id`.
    std::vector<Quad> quadsOf(const MeshRenderer* card, std::string_view id) const
    {
        const Mesh& mesh = *card->mesh;
        std::vector<Quad> quads;
        for (std::size_t part = 0; part < mesh.subMeshes.size(); ++part) {
            // Sub-mesh and material go by the same index. The shape must be in the atlas, because
            // the result of the lookup is used unchecked.
            const bool wanted = card->sharedMaterials.at(part)->texture == atlas->FindById(id)->Image;
            // A quad is two triangles, so six indices. The first index names its first vertex and
            // the vertex two further on is the opposite corner, which makes their midpoint the
            // centre. This holds for printed shapes, not for paper with rounded corners.
            for (std::size_t i = 0; wanted && i < mesh.subMeshes[part].size(); i += 6) {
                const int first = mesh.subMeshes[part][i];
                const Vec3 centre = (mesh.vertices.at(first) + mesh.vertices.at(first + 2)) / 2.0F;
                quads.push_back(
                    {centre, glm::abs(mesh.vertices[first] - centre), mesh.uvs.at(first), mesh.colors.at(first)});
            }
        }
        return quads;
    }

    std::vector<Vec3> centresOf(const MeshRenderer* card, std::string_view id) const
    {
        std::vector<Vec3> centres;
        for (const Quad& quad : quadsOf(card, id)) {
            centres.push_back(quad.centre);
        }
        return centres;
    }

    test::TestGame game;
    Ref<CardAtlas> atlas;
    Ref<CardStock> stock;
};

/// The area of the triangles that are seen from -z, and of those that are seen from +z.
Vec2 areasOf(const Mesh& mesh)
{
    Vec2 areas{0};
    for (const std::vector<int>& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 first = mesh.vertices.at(indices[i]);
            // The sign of z gives the winding. The points (0,0), (0,1), (1,0) yield -0.5, which is
            // clockwise with y up and counts as seen from -z.
            const float area =
                glm::cross(mesh.vertices.at(indices[i + 1]) - first, mesh.vertices.at(indices[i + 2]) - first).z / 2;
            areas[area < 0 ? 0 : 1] += std::abs(area);
        }
    }
    return areas;
}

TEST_F(Cards, TheFaceAndTheBackEachCoverTheCardFromTheirOwnSide)
{
    // A corner is a square of 0.0625 when sharp, half of that when cut, and three quarters with two points on its arc.
    struct Case {
        int smooth;
        bool twoSided;
        std::size_t vertices;
        Vec2 areas;
    };
    // The full card is 2.5 * 3.5 = 8.75. Four cut corners take away 4 * 0.03125, which leaves
    // 8.625, and four rounded ones take 4 * 0.015625, which leaves 8.6875. With Smooth at 0 the
    // face stays sharp while the back is cut, so the two areas differ.
    for (const Case& one : {Case{2, true, 86, {8.6875F, 8.6875F}}, Case{2, false, 40, {8.6875F, 0}},
                            Case{0, true, 42, {8.75F, 8.625F}}, Case{-3, false, 4, {8.75F, 0}}}) {
        SCOPED_TRACE(one.vertices);
        stock->Smooth = one.smooth;
        stock->TwoSided = one.twoSided;
        const Mesh& mesh = *build(define("", "", 0))->mesh;
        EXPECT_THAT(mesh.vertices, SizeIs(one.vertices));
        EXPECT_LT(glm::distance(areasOf(mesh), one.areas), 1e-4F);
        EXPECT_EQ(mesh.bounds.size, Vec3(2.5F, 3.5F, 0));
    }
}

TEST_F(Cards, PipsLieInTheirPatterns)
{
    const auto pipsOf = [&](int pattern) {
        std::vector<Vec3> centres = centresOf(build(define("", "Spade", pattern)), "Spade");
        // The pips come before the corner marks in the mesh, so the last two quads are dropped.
        // There must be at least two.
        centres.resize(centres.size() - 2);  // the corner marks
        return centres;
    };
    for (int pattern = 0; pattern <= 10; ++pattern) {
        const std::vector<Vec3> pips = pipsOf(pattern);
        EXPECT_THAT(pips, SizeIs(pattern));
        // Pips that mirror each other through the centre cancel out, so a sum of zero shows a
        // balanced pattern. The depth is left out because every pip adds to it.
        const Vec3 sum = std::accumulate(pips.begin(), pips.end(), Vec3{0});
        EXPECT_NEAR(glm::length(Vec2{sum}), pattern == 7 ? 0.6F : 0, 1e-4F)
            << "only the seven is lopsided: " << pattern;
    }
    const std::vector<Vec3> ten{{-0.5F, 1.2F, kPrint},  {0.5F, 1.2F, kPrint},   {-0.5F, 0.3F, kPrint},
                                {0.5F, 0.3F, kPrint},   {-0.5F, -0.3F, kPrint}, {0.5F, -0.3F, kPrint},
                                {-0.5F, -1.2F, kPrint}, {0.5F, -1.2F, kPrint},  {0, 0.75F, kPrint},
                                {0, -0.75F, kPrint}};
    EXPECT_THAT(pipsOf(10), Pointwise(IsNear(), ten));
}

TEST_F(Cards, AnAceHasOneLargePipAndItsCornersInTheColourOfItsSuit)
{
    for (const auto& [suit, ink] : {std::pair{"Heart", Color{1, 0, 0, 1}}, std::pair{"Spade", kBlack}}) {
        const MeshRenderer* ace = build(define("A", suit, 1));
        const std::vector<Vec3> indices{{-1.0375F, 1.5F, kPrint}, {1.0375F, -1.5F, kPrint}};
        // The pip comes first, then the upper corner mark, then the lower one, which is the upper
        // with x and y negated.
        const std::vector<Vec3> suits{{0, 0, kPrint}, {-1.0375F, 1.15833F, kPrint}, {1.0375F, -1.15833F, kPrint}};
        ASSERT_THAT(centresOf(ace, "A"), Pointwise(IsNear(), indices));
        ASSERT_THAT(centresOf(ace, suit), Pointwise(IsNear(), suits));

        const Quad pip = quadsOf(ace, suit).front();
        // The pip is 1.25 across, half the card's width of 2.5.
        EXPECT_EQ(pip.halfSize, Vec2{0.625F});
        EXPECT_EQ(pip.color, kWhite);
        EXPECT_EQ(quadsOf(ace, suit).back().color, ink);
        EXPECT_EQ(quadsOf(ace, "A").back().color, ink);
        EXPECT_EQ(quadsOf(ace, "A").back().firstUv, Vec2(0, 1)) << "the lower index is upright too";
    }
}

TEST_F(Cards, APictureTakesThePlaceOfThePips)
{
    // The pattern of 3 is there to be overruled: with a picture found, the only hearts left are
    // the two corner marks.
    CardDef king = define("", "Heart", 3, "King");
    const MeshRenderer* halved = build(king);
    ASSERT_THAT(centresOf(halved, "King"), ElementsAre(Vec3(0, 0.75F, kPrint), Vec3(0, -0.75F, kPrint)));
    EXPECT_EQ(quadsOf(halved, "King")[0].firstUv, Vec2(0, 1));
    EXPECT_EQ(quadsOf(halved, "King")[1].firstUv, Vec2(1, 0)) << "the lower half is upside down";
    EXPECT_THAT(quadsOf(halved, "Heart"), SizeIs(2));

    // A full image is one quad on the centre, at z 0 instead of the depth of the print.
    king.FullImage = true;
    EXPECT_THAT(centresOf(build(king), "King"), ElementsAre(Vec3{0}));
    // An image that the atlas lacks brings the pips back, even with FullImage still set: two
    // corner marks and three pips.
    king.Image = "Knave";
    EXPECT_THAT(quadsOf(build(king), "Heart"), SizeIs(2 + 3));
}

TEST_F(Cards, ShapesOfOneTextureShareASubMeshAndCardsShareItsMaterial)
{
    // One each for Paper, A, Heart and Back.
    EXPECT_THAT(build(define("A", "Heart", 1))->mesh->subMeshes, SizeIs(4));

    for (CardShape& shape : atlas->ShapeList) {
        shape.Image = image("cards/atlas");
    }
    const MeshRenderer* first = build(define("A", "Heart", 1));
    EXPECT_THAT(first->mesh->subMeshes, SizeIs(1));
    EXPECT_EQ(build(define("A", "Spade", 0, "King"))->sharedMaterials, first->sharedMaterials);
    // The texture goes into a material made for the cards, and the default one stays as it was.
    EXPECT_FALSE(stock->DefaultMaterial->texture);

    // A change to the default material has to reach cards built later, so a material kept from
    // before must not be handed out again.
    stock->DefaultMaterial->shader = Shader::Lit;
    EXPECT_EQ(build(define("A", "Heart", 1))->sharedMaterials.at(0)->shader, Shader::Lit);
}

TEST_F(Cards, WhatIsMissingIsReportedAndTheRestIsBuilt)
{
    struct Case {
        CardDef card;
        std::string error;
        std::size_t suits;
        std::size_t indices;
    };
    // Each fault costs only its own part. Names are matched by case, so "heart" loses pips and
    // corner marks but keeps both indices. An unknown text keeps 5 + 2 hearts, and a pattern
    // outside 0 to 10 leaves just the two corner marks.
    for (const Case& one : {Case{define("A", "heart", 5), "Symbol shape 'heart' is not defined in atlas.", 0, 2},
                            Case{define("Z", "Heart", 5), "Text shape 'Z' is not defined in atlas.", 7, 0},
                            Case{define("A", "Heart", 11), "Pattern value '11' is not valid.", 2, 2},
                            Case{define("A", "Heart", -1), "Pattern value '-1' is not valid.", 2, 2}}) {
        const MeshRenderer* card = build(one.card);
        EXPECT_THAT(game.log.takeErrors(), ElementsAre(one.error));
        EXPECT_THAT(quadsOf(card, "Heart"), SizeIs(one.suits)) << one.error;
        EXPECT_THAT(quadsOf(card, "A"), SizeIs(one.indices)) << one.error;
    }
}

TEST_F(Cards, WithoutPaperOrMaterialNothingIsBuiltOrTriedAgain)
{
    stock->Paper = stock->Back = "";
    EXPECT_EQ(build(define("A", "Heart", 1)), nullptr);
    EXPECT_THAT(game.log.takeErrors(), ElementsAre("Paper must be set to a valid shape from your atlas.",
                                                   "Back must be set to a valid shape from your atlas.",
                                                   "Paper does not exist in atlas = Pack::"));

    stock->DefaultMaterial = nullptr;
    make(define("A", "Heart", 1));
    // A second is many frames, and yet there is one error, so a card that failed gives up. The
    // card from the failed build above is still in the world and adds none either.
    game->wait(1);
    EXPECT_THAT(game.log.takeErrors(), ElementsAre("The card definition is not valid."));
}

TEST_F(Cards, AStockCorrectsItsNumbers)
{
    stock->CornerSize = 1;
    stock->Validate();
    // The corner is cut down to a quarter of the width, 2.5 / 4.
    EXPECT_EQ(stock->CornerSize, 0.625F);
    EXPECT_EQ(stock->Smooth, 2);

    stock->CornerSize = 0.03F;
    stock->Size.x = -1;
    stock->Validate();
    EXPECT_EQ(stock->Size, Vec2(0.01F, 3.5F));
    EXPECT_EQ(stock->Smooth, 0);
}

TEST_F(Cards, APackingListNeedsAnAtlasAndPictures)
{
    auto& packing = world().create("Packing").add<AtlasDesc>();
    EXPECT_EQ(packing.Validate(), "Atlas property is not set.");
    packing.Atlas = atlas;
    EXPECT_EQ(packing.Validate(), "List of shapes is empty.");
    packing.List.emplace_back();
    EXPECT_EQ(packing.Validate(), std::nullopt);
}

TEST_F(Cards, ACardFliesInAnArcAndTurnsOverLate)
{
    Card& card = make(define("A", "Heart", 1));
    const Object& object = card.object();
    const auto expectPose = [&](Vec3 place, float turn) {
        EXPECT_LT(glm::distance(object.position(), place), 0.005F) << turn;
        // The dot product of two unit quaternions is 1 when they are the same rotation.
        EXPECT_NEAR(glm::dot(object.rotation(), eulerAngles(0, turn, 0)), 1, 1e-5F) << turn;
    };
    card.SetFlyTarget({0, 0, 0}, {8, 16, 0}, 4);
    game->wait(1);
    // A quarter of the way: x and y move evenly, and the depth fits -2 * sin(pi * 0.25) = -1.414.
    // The card has not begun to turn.
    expectPose({2, 4, -1.414F}, -180);
    game->wait(1.5);
    // At 2.5 of 4 seconds the share is 0.625. The turn takes up the second half only, so a quarter
    // of it is done and -180 has become -135.
    expectPose({5, 10, -1.848F}, -135);
    game->wait(1.6);
    EXPECT_EQ(object.position(), Vec3(8, 16, 0));
    EXPECT_EQ(object.rotation(), kNoRotation);

    // A flight of no duration must land in the next frame instead of dividing by zero.
    card.SetFlyTarget({0, 0, 0}, {1, 2, 3}, 0);
    game->frame();
    EXPECT_EQ(object.position(), Vec3(1, 2, 3));
}

}  // namespace
