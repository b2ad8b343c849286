/*
 * Passes one registry in turn to the runtime's built-in registration and to the four subsystems';
 * the browser's main calls it before building the Runtime on that registry.
 */
#include "app/register_game.h"

#include "boards/register_boards.h"
#include "platform/runtime/builtin_registration.h"
#include "platform/scene/registry.h"
#include "progress/register_progress.h"
#include "quiz/register_quiz.h"
#include "services/register_services.h"

namespace pa {

void registerGame(Registry& registry) {
  registerBuiltinComponents(registry);
  boards::registerBoards(registry);
  progress::registerProgress(registry);
  quiz::registerQuiz(registry);
  services::registerServices(registry);
}

}  // namespace pa
