// One quiz question as a category file describes it: text, media, options and the right one.
//
// A plain record; categories own their questions and everyone else shares them read-only.
// A default-constructed Question is the controller's placeholder before the first draw.
#pragma once

#include <string>
#include <vector>

#include "platform/media/audio.h"
#include "platform/media/sprite.h"
#include "platform/media/video.h"
#include "platform/scene/asset.h"
#include "quiz/question_type.h"

namespace pa::quiz {

struct Question {
  std::string questionInfo;
  QuestionType questionType = QuestionType::TEXT;
  Asset<Sprite> questionImage;  // read for IMAGE questions only
  Asset<AudioClip> audioClip;   // read for AUDIO questions only; its length sets the replay
  Asset<VideoClip> videoClip;   // read for VIDEO questions only
  std::vector<std::string> options;
  // Right when the chosen option's text is exactly this (case-sensitive, no trimming).
  std::string correctAns;
};

}  // namespace pa::quiz
