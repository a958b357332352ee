// The one start-up of the subsystems that the planner and every tool share: the modules in their order,
// the builders every element draws with, the scene's services and the options.
#pragma once

#include "base/sys.h"

namespace kv {

// Where a run's scene is drawn, which decides whose texture table serves the picture names.
enum class SzenenArt {
    // No GL view: each picture name a room or option asks for gets a number of its own, nothing is loaded.
    Ohne,
    // A GL view: the options, the rooms and the start-up preloader share the GL texture table.
    GL,
};

// Registers the modules of every layer in their start-up order; once per process.
void RegisterProgramModules();

// Starts what every run of the planner and every tool needs before its first plan, in the program's order:
// the modules (the log and the per-user folder, the scene and camera values, the catalogue tables, the plan
// slots with the chain services and the cornices, the RAM drive ...); the element classes and every
// builder the planner installs (element, series and cabinet body meshes, plan symbols, the gallery's
// previews, the article list and its exports, the accessory checks of loads and changes); the scene's
// services; and the texture table of the scene kind. Without a GL view the options take their defaults at
// once; a GL run reads them after its pictures (OptionsStart in the program, StartOptionsDefaults in a
// tool), since the default room names pictures the preloader numbers first. The planner's run empties its
// log and writes it; a tool passes TLogDatei::Keine, so that a tool run beside the planner leaves the
// planner's diagnostics alone.
void StartSubsystems(SzenenArt art, TLogDatei log = TLogDatei::Programm);
// The element classes and every builder the planner installs, as StartSubsystems does: every element
// builds its meshes, symbol and article lines, and the gallery its previews, through these from the first
// build on. Tests that build as the planner does call it inside their hook scopes.
void InstallProgramBuilders();
// The options as a run without options.ini has them: the defaults (lengths in millimetres, German ...).
void StartOptionsDefaults();
// The modules finalised in reverse order and the texture table's hooks back to their stand-ins.
void EndSubsystems();

// StartSubsystems for a scope, EndSubsystems at its end.
class SubsystemsScope {
public:
    explicit SubsystemsScope(SzenenArt art, TLogDatei log = TLogDatei::Programm) {
        StartSubsystems(art, log);
    }
    ~SubsystemsScope() { EndSubsystems(); }
    SubsystemsScope(const SubsystemsScope&) = delete;
    SubsystemsScope& operator=(const SubsystemsScope&) = delete;
};

}  // namespace kv
