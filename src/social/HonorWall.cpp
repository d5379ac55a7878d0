/*
 * Posts the two honor requests, one for the list and one to grant an honor. Both pass their answer
 * through HandleResponse and keep HTTP error statuses apart from other errors by wrapping the
 * failure callback.
 */
#include "social/HonorWall.h"

namespace vorrkal::QuillbexSocial {

void HonorWallInternal::GetHonors(std::function<void(const HonorWallResponse&)> onSuccess, TextCallback onFailed,
                                  TextCallback onError) {
    // Captures copies of the callbacks, which the answer may need after this function has
    // returned.
    const auto onAnswer = [onSuccess, onError](const GenericResponse<HonorWallResponse>& response) {
        HandleResponse<HonorWallResponse>(
            &response,
            [&](const std::optional<HonorWallResponse>& honors) {
                if (onSuccess) onSuccess(honors.value_or(HonorWallResponse()));
            },
            onError);
    };
    Post<HonorWallResponse>(Endpoints().HonorWallEp, PrepareBodyJson(SocialBaseData()), onAnswer, onError, 0,
                            FailedWithMessage(std::move(onFailed)));
}

void HonorWallInternal::GrantHonor(int honorId, Action onSuccess, TextCallback onFailed, TextCallback onError) {
    const auto onAnswer = [onSuccess, onError](const GenericResponse<HonorWallGrantResponse>& response) {
        HandleResponse<HonorWallGrantResponse>(
            &response,
            [&](const auto&) {
                // The payload is ignored, as the grant response reads no fields; reaching this
                // point is the whole message.
                if (onSuccess) onSuccess();
            },
            onError);
    };
    Post<HonorWallGrantResponse>(Endpoints().HonorWallGrantEp, PrepareBodyJson(HonorWallGrantRequest(honorId)),
                                 onAnswer, onError, 0, FailedWithMessage(std::move(onFailed)));
}

}  // namespace vorrkal::QuillbexSocial
