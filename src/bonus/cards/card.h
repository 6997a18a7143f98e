#pragma once

#include "bonus/cards/card_def.h"

/// A playing card: a mesh around its object's origin, whose face is seen from -z.
///
/// card.cpp has the life cycle and the flight, and card_mesh.cpp the building of the mesh.
class Card final : public engine::Component {
public:
    SharedCardDef Definition;

    /// Null while there is no definition.
    CardAtlas* Atlas() const { return Definition ? Definition->Atlas.get() : nullptr; }
    CardStock* Stock() const { return Definition ? Definition->Stock.get() : nullptr; }
    bool IsValid() const;

    /// The tint of a suit's indices and corner marks.
    static engine::Color GetSymbolColor(std::string_view shape);

    /// Builds the mesh afresh. What is wrong with the definition goes to the log.
    void Rebuild();
    /// Builds the mesh unless that has been tried before.
    void TryBuild();
    /// Flies the card between two points of the world, and turns it face up on the way.
    void SetFlyTarget(engine::Vec3 source, engine::Vec3 target, float duration);

private:
    void onFrame() override;
    void fly();
    /// Gives the object a new, empty mesh, and a renderer if it has none.
    engine::Mesh& SetupMesh();

    bool m_built = false;
    bool m_flying = false;
    double m_flyTime = 0;
    float m_flyDuration = 0;
    engine::Vec3 m_flySource{0};
    engine::Vec3 m_flyTarget{0};
};
